#pragma once

#include "platform/uikit/UIColor.hpp"

#include <algorithm>
#include <cmath>

namespace support {

// WCAG relative luminance of an opaque colour.
inline double luminance(const platform::UIColor& colour) {
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redComponent()) + 0.7152 * linear(colour.greenComponent()) +
           0.0722 * linear(colour.blueComponent());
}

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
inline double contrast(const platform::UIColor& a, const platform::UIColor& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace support
