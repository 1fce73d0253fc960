#pragma once

#include "ScreenKit/Base/BaseView.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <string>
#include <vector>

namespace orvo {

// Posted with user info "index" (an integer) to select a tab of the video pillar.
inline constexpr const char* kSelectedIndexTabbar = "selectedIndexTabbar";

// The tabs of the video pillar, by index.
enum class VideoTab : int { home = 0, liveEvent = 1, liveTV = 2, partnerPage = 3, account = 4 };

// The video pillar: five tabs, each a navigation controller around its root screen. Tab titles, in
// order: "Home", "Live Event", "Live TV", "ROZUDU", "Account". Made once by the pillar container.
class TabBarViewController : public platform::UITabBarController,
                             public platform::UITabBarControllerDelegate,
                             public BaseView {
public:
    TabBarViewController() = default;

    // Builds the five tabs and selects the first.
    void setupTabs();

    // The partner music tab's address: `page` with the platform and the stored token (the token
    // only when `page` is one of the service's own hosts over HTTPS). Built once, with the tabs.
    static std::string partnerPageAddress(const std::string& page);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Selection by a person: always allowed, followed by the tab's analytics event.
    bool shouldSelect(platform::UITabBarController& tabBarController,
                      platform::UIViewController& controller) override;
    void didSelect(platform::UITabBarController& tabBarController,
                   platform::UIViewController& controller) override;

    // "selectedIndexTabbar": an integer "index" becomes the selected tab.
    void selectedIndexTabbar(const platform::Notification& notification);

    // The network-activity indicator follows the requests; failures show nothing here.
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override;

private:
    platform::ObserverToken selectedIndexObserver_;
};

} // namespace orvo
