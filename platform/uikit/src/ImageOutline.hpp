#pragma once

#include "platform/uikit/UIView.hpp"

#include <string>

namespace platform::detail {

// What the outline shows of an image view's picture: the address the downloader put there and
// the pixel size of a decoded picture (" url=https://… image=390x844"); empty for other views.
std::string imageOutline(const UIView& view);

} // namespace platform::detail
