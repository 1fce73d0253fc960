#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"

#include "App/AppDelegate.hpp"
#include "App/Base/TitledScreenNib.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "platform/uikit/UITabBarController.hpp"

namespace orvo {

HomeNewViewController::HomeNewViewController() : platform::UIViewController("HomeNewViewController") {
    registerTitledScreenNib(nibName(), "Home");
}

void HomeNewViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    platform::WeakRef<HomeNewViewController> self(this);
    goToLiveTVObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        kGoToLiveTV, [self](const platform::Notification& note) {
            if (self) {
                self->goToLiveTV(note);
            }
        });
}

void HomeNewViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto* app = AppDelegate::current(); app && app->pillarVc) {
        app->pillarVc->setPillarHidden(false);
    }
}

void HomeNewViewController::goToLiveTV(const platform::Notification& notification) {
    if (notification.userInfo) {
        if (auto channel = notification.userInfo->string("channel")) {
            Defaults::set(DefaultsKeys::selectedChannel, *channel);
        }
    }
    if (auto* tabs = tabBarController()) {
        tabs->setSelectedIndex(2);
    }
}

} // namespace orvo
