/*
 * Colours and shows the view behind the status bar, and on request hides the pill row too. Each
 * step has its own null check, so the row is hidden even where no backdrop is found.
 */
#include "ScreenKit/Base/StatusBarBackdrop.hpp"

#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo {

void showStatusBarBackdrop() {
    if (platform::UIView* backdrop = statusBarView(platform::UIApplication::shared())) {
        backdrop->setBackgroundColor(palette::darkGrey);
        backdrop->setHidden(false);
    }
}

void showStatusBarBackdropWithoutPillars() {
    showStatusBarBackdrop();
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
}

} // namespace orvo
