#pragma once

#include "platform/uikit/UIImagePickerController.hpp"

#include <optional>
#include <string>

namespace platform {

// A person picks the library photo `localIdentifier` in `picker`: the picker's delegate gets the
// decoded picture as the original image, and as the edited image too when the picker allows
// editing (the edit accepted as it is). The picker needs no library permission (it runs apart from
// the app, as on the phone). Returns an error text (no such photo, or not a picture) and picks
// nothing in that case.
std::optional<std::string> pickPhoto(UIImagePickerController& picker, const std::string& localIdentifier);

} // namespace platform
