#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIDevice.hpp"

namespace orvo {

// The main screen by the height of its native bounds, in pixels. Callers index tables with the
// raw values, so they never change.
enum class ScreenType {
    native960 = 0,
    native1136 = 1,
    native1334 = 2,
    nativePlus = 3, // 1920 or 2208
    native2436 = 4,
    native1792 = 5,
    native2688 = 6,
    other = 7,
};

ScreenType screenType(const platform::UIDevice& device);

// The main screen by its width in points; widths not listed count as 375.
enum class ScreenWidthClass { width320 = 0, width375 = 1, width414 = 2, width428 = 3 };

class ScreenSizeUtil {
public:
    ScreenSizeUtil() = delete;

    // The main screen's width, read on first use and kept for the life of the process.
    static platform::CGFloat screenWidth();
    static ScreenWidthClass widthClass();
    // The class of a given width (what widthClass applies to screenWidth).
    static ScreenWidthClass widthClass(platform::CGFloat width);
};

} // namespace orvo
