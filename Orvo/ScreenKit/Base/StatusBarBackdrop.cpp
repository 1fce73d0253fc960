#include "ScreenKit/Base/StatusBarBackdrop.hpp"

#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo {

void showStatusBarBackdrop() {
    if (platform::UIView* backdrop = statusBarView(platform::UIApplication::shared())) {
        backdrop->setBackgroundColor(platform::UIColor::white(40.0 / 255));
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
