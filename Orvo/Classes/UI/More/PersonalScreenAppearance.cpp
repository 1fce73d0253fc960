#include "Classes/UI/More/PersonalScreenAppearance.hpp"

#include "App/AppDelegate.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo {

void showPersonalScreenChrome() {
    if (platform::UIView* bar = statusBarView(platform::UIApplication::shared())) {
        bar->setBackgroundColor(platform::UIColor::white(40.0 / 255));
        bar->setHidden(false);
    }
    if (auto* app = AppDelegate::current(); app != nullptr && app->pillarVc) {
        app->pillarVc->setPillarHidden(true);
    }
}

} // namespace orvo
