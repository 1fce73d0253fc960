/*
 * Adjusts the status bar's backdrop and the pillar row around the older screens; each function
 * does nothing when its piece is not found.
 */
#include "Classes/UI/Account/LegacyScreenLook.hpp"

#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo::LegacyScreenLook {

void showStatusBarBackdrop() {
    if (platform::UIView* backdrop = statusBarView(platform::UIApplication::shared())) {
        backdrop->setBackgroundColor(platform::UIColor::white(40.0 / 255));
        // The backdrop may have been hidden before, so colouring it alone would not be enough.
        backdrop->setHidden(false);
    }
}

void hidePillarRow() {
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
}

} // namespace orvo::LegacyScreenLook
