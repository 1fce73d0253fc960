/*
 * Builds a tab container whose titles, icons and root screens are paired by index. Loading the
 * view resets the enclosing navigation bar, builds the tabs and then starts listening for
 * selection requests. A person's tap arrives through the delegate methods and is logged by index,
 * while a notification sets the index directly after a range check. The loading callbacks only
 * switch the application's network indicator.
 */
#include "App/TabBar/TabBarViewController.hpp"

#include "App/TabBar/TabBarLook.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeViewController.hpp"
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"
#include "Classes/UI/More/MoreViewController.hpp"
#include "Classes/UI/Trending/LibraryTempViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/LocalizedString.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarItem.hpp"

namespace orvo {

namespace {

// `titleKey` is looked up in the main bundle's localized strings, so the text on screen can differ
// from the key.
struct TabSpec {
    const char* titleKey;
    const char* image;
};

// The order is shared with rootScreen, the switch in didSelect and VideoTab. Index 3, for example,
// pairs the "ROZUDU" title with the partner page and its own analytics event, so moving an entry
// means changing all of them together.
constexpr TabSpec kTabs[] = {
    {"Home", "tab_home"},    {"LiveEvent", "liveStream"}, {"LiveTV", "tab_live_tv"},
    {"ROZUDU", "tabRozudu"}, {"Account", "tabAccount"},
};

// Makes a new screen on each call. Index 4, and any index without a case of its own, gets the
// account screen.
std::shared_ptr<platform::UIViewController> rootScreen(int index) {
    switch (index) {
    case 0:
        return ModuleBuilder::createHomeNewModule(false, 0, "", false);
    case 1:
        return ModuleBuilder::createLiveEventHomeModule();
    case 2:
        return LiveTVViewController::instantiate("1", false);
    case 3: {
        auto page = std::make_shared<LibraryTempViewController>();
        page->isHiddenNav = true;
        page->urlLink = TabBarViewController::partnerPageAddress(partnerPageUrl());
        return page;
    }
    default:
        return std::make_shared<MoreViewController>();
    }
}

} // namespace

void TabBarViewController::viewDidLoad() {
    UITabBarController::viewDidLoad();
    if (auto* navigation = navigationController()) {
        resetNavigationBarAppearance(*navigation);
    }
    // The tabs exist before the observer does, because selectedIndexTabbar checks a requested
    // index against the number of view controllers.
    setupTabs();
    // A weak reference keeps the stored observer from holding its own controller alive.
    platform::WeakRef<TabBarViewController> self(this);
    selectedIndexObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        kSelectedIndexTabbar, [self](const platform::Notification& note) {
            if (self) {
                self->selectedIndexTabbar(note);
            }
        });
}

// With no token stored, the credential is still passed on, with an empty value.
std::string TabBarViewController::partnerPageAddress(const std::string& page) {
    return appendingQueryItems(
        page, {{"platform", "ios"},
               QueryItem::credential("token", Defaults::get(DefaultsKeys::token).value_or(""))});
}

void TabBarViewController::setupTabs() {
    // Makes this object its own delegate, which is how taps reach shouldSelect and didSelect.
    setDelegate(this);
    applyTabBarLook(tabBar());

    std::vector<std::shared_ptr<platform::UIViewController>> tabs;
    // The bound must match the number of entries in kTabs, which is indexed here without a check.
    for (int index = 0; index < 5; ++index) {
        auto navigation = std::make_shared<platform::UINavigationController>(rootScreen(index));
        navigation->setTitle(platform::localizedString(platform::Bundle::main(), kTabs[index].titleKey));
        auto image = platform::UIImage::named(kTabs[index].image);
        // Template rendering makes the icon take the bar's tint instead of its own colours. An
        // image that cannot be found leaves the tab with its title alone.
        navigation->tabBarItem().setImage(
            image ? image->withRenderingMode(platform::UIImage::RenderingMode::alwaysTemplate) : nullptr);
        tabs.push_back(std::move(navigation));
    }
    // The controllers are set first so that index 0 has a tab to refer to.
    setViewControllers(std::move(tabs));
    setSelectedIndex(0);
}

void TabBarViewController::viewWillAppear(bool animated) {
    UITabBarController::viewWillAppear(animated);
    // This is the navigation controller around the whole tab container, not one of those made for
    // the tabs.
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

void TabBarViewController::viewWillDisappear(bool animated) {
    UITabBarController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        // The bar stays hidden on the way out as well, so a following screen that wants it has to
        // show it itself.
        navigation->setNavigationBarHidden(true, animated);
    }
}

bool TabBarViewController::shouldSelect(platform::UITabBarController& tabBarController,
                                        platform::UIViewController& controller) {
    (void)tabBarController, (void)controller;
    return true;
}

void TabBarViewController::didSelect(platform::UITabBarController& tabBarController,
                                     platform::UIViewController& controller) {
    (void)controller;
    auto& analytics = AnalyticManager::shared();
    // The index is read from the controller passed in, and the account tab falls under the default
    // case.
    switch (tabBarController.selectedIndex()) {
    case 0:
        analytics.logHomeClicked();
        break;
    case 1:
        analytics.logLiveeventClicked();
        break;
    case 2:
        analytics.logLivetvClicked();
        break;
    case 3:
        analytics.logBottomMenuClicked();
        break;
    default:
        analytics.logAccountClicked();
        break;
    }
}

void TabBarViewController::selectedIndexTabbar(const platform::Notification& notification) {
    if (!notification.userInfo) {
        return;
    }
    if (auto index = notification.userInfo->integer("index")) {
        // The range is checked on the 64-bit value before narrowing. With five tabs 4 is accepted
        // and 5 ignored, and a value such as 4294967296 is rejected rather than being cut down to
        // 0.
        if (*index >= 0 && *index < static_cast<std::int64_t>(viewControllers().size())) {
            setSelectedIndex(static_cast<int>(*index));
        }
    }
}

void TabBarViewController::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
}

void TabBarViewController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

void TabBarViewController::showFailure(const std::string& message) {
    (void)message;
}

// Left empty, so a sign-in demand changes nothing on this container.
void TabBarViewController::showSignInRequired() {}

} // namespace orvo
