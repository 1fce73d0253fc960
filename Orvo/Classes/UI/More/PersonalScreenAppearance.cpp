/*
 * Sets the status bar backdrop and hides the pillar switcher, skipping whichever of the two is not
 * there.
 */
#include "Classes/UI/More/PersonalScreenAppearance.hpp"

#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo {

void showPersonalScreenChrome() {
    if (platform::UIView* bar = statusBarView(platform::UIApplication::shared())) {
        // The 40.0 matters: as integers, 40 / 255 would be 0, plain black.
        bar->setBackgroundColor(platform::UIColor::white(40.0 / 255));
        bar->setHidden(false);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
}

} // namespace orvo
