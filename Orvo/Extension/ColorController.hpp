#pragma once

#include "platform/uikit/UIColor.hpp"

#include <string_view>

namespace orvo {

// The app's colours from hex text.
class ColorController {
public:
    // "282828", "#FA262F" (surrounding white space ignored) as an opaque sRGB colour from the low
    // 24 bits of the number read; reading stops at the first non-hex character. Text with no
    // number ("", "xyz") gives black.
    static platform::UIColor hexStringToUIColor(std::string_view hex);
};

} // namespace orvo
