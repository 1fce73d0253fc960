#pragma once

#include "platform/uikit/UIFont.hpp"

#include <string>

namespace orvo {

// The app's font of that name, or the system font of the same size when it is not installed.
platform::UIFont fontNamed(const std::string& name, double size);

} // namespace orvo
