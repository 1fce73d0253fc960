/*
 * Sorts the main screen into the classes that layout code uses, by pixel height in `screenType`
 * and by point width in `widthClass`. Sizes are matched exactly, not by range, so a new screen
 * size lands in the fallback class until it is given its own test.
 */
#include "Extension/ScreenSizeUtil.hpp"

#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using namespace platform;

ScreenType screenType(const UIDevice& device) {
    (void)device;
    // The answer comes from the main screen alone; `device` does not affect it.
    CGFloat height = UIScreen::main().nativeBounds().height();
    if (height == 960)
        return ScreenType::native960;
    if (height == 1136)
        return ScreenType::native1136;
    if (height == 1334)
        return ScreenType::native1334;
    if (height == 1792)
        return ScreenType::native1792;
    if (height == 1920 || height == 2208)
        return ScreenType::nativePlus;
    if (height == 2436)
        return ScreenType::native2436;
    if (height == 2688)
        return ScreenType::native2688;
    return ScreenType::other;
}

CGFloat ScreenSizeUtil::screenWidth() {
    // Kept after the first call, so a later change of the screen's bounds is not seen.
    static const CGFloat width = UIScreen::main().bounds().width();
    return width;
}

ScreenWidthClass ScreenSizeUtil::widthClass() {
    return widthClass(screenWidth());
}

ScreenWidthClass ScreenSizeUtil::widthClass(CGFloat width) {
    if (width == 320)
        return ScreenWidthClass::width320;
    if (width == 414)
        return ScreenWidthClass::width414;
    if (width == 428)
        return ScreenWidthClass::width428;
    // A width of 390, for example, ends here.
    return ScreenWidthClass::width375;
}

} // namespace orvo
