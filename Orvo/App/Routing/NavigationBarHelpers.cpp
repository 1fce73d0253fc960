/*
 * Dresses a screen's navigation bar and carries out the taps on it. setupNavigationBar records a
 * page kind in one shared variable, and the back arrow it installs ends in didTapBackButton, which
 * reads that variable to pick the analytics event. The value is not kept per screen, so the bar
 * set up last decides the event. Pushes and pops are skipped when the screen has no navigation
 * controller, but the back and search events are still sent.
 */
#include "App/Routing/NavigationBarHelpers.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/AppDelegate.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Explore/ExploreSearchViewController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBar.hpp"

#include <iostream>

namespace orvo {

using namespace platform;

namespace {

// Written to the back item by setupNavigationBar and compared in didTapBackButton; a different tag
// pops a single screen.
constexpr int rootBackTag = 1;

// Page kinds without a case, among them the initial `other`, send no event and only print a line.
void sendBackEvent(TypeAnalytic type) {
    auto& analytics = AnalyticManager::shared();
    switch (type) {
    case TypeAnalytic::history:
        analytics.logAccountHistoryBackClicked();
        return;
    case TypeAnalytic::continueWatching:
        analytics.logAccountContinueWatchingBackClicked();
        return;
    case TypeAnalytic::mytList:
        analytics.logAccountMylistBackClicked();
        return;
    case TypeAnalytic::tnc:
        analytics.logAccountTncBackClicked();
        return;
    case TypeAnalytic::privacyPolicy:
        analytics.logAccountPrivacyPolicyBackClicked();
        return;
    case TypeAnalytic::contactUs:
        analytics.logAccountContactUsBackClicked();
        return;
    case TypeAnalytic::editProfile:
        analytics.logAccountEditProfileBackClicked();
        return;
    default:
        std::cout << "no analytic" << std::endl;
    }
}

// The short-video pillar's tab bar shows again when a sub-page closes.
void showTalentTabBar() {
    auto* delegate = AppDelegate::current();
    if (delegate == nullptr || !delegate->pillarVc) {
        return;
    }
    // The controller's own flag and the bar's visibility are separate states, so both change
    // together to stay in agreement.
    delegate->pillarVc->isTabBarTalentHidden = false;
    delegate->pillarVc->ugcVc()->tabBar().setHidden(false);
}

void openSearch(UIViewController& screen) {
    auto search = std::make_shared<ExploreSearchViewController>();
    search->genreId = std::nullopt;
    search->searchKeyword = "";
    if (auto* navigation = screen.navigationController()) {
        addViewTransition(*navigation, "fade", 0.3);
        // Not animated, because the fade added to the same controller just above stands in for the
        // push animation.
        navigation->pushViewController(search, false);
    }
}

// The bars' back arrow, in the image catalogue from the first bar that asks for it.
UIImagePtr backArrowImage() {
    // Registers the name only when the lookup fails, so an image already known under it is kept
    // and later bars reuse it.
    if (!UIImage::named("ic_back_white")) {
        UIImage::registerNamed("ic_back_white", {24, 24});
    }
    return UIImage::named("ic_back_white");
}

} // namespace

TypeAnalytic& navigationAnalyticsType() {
    static TypeAnalytic type = TypeAnalytic::other;
    // A static initialiser runs once, so the reset is registered a single time however often this
    // function is called.
    [[maybe_unused]] static const bool resets =
        platform::resetWithMainLoop([] { type = TypeAnalytic::other; });
    return type;
}

void setupNavigationBar(UIViewController& screen, const std::string& title, bool isRootBack,
                        TypeAnalytic pageType) {
    // Stored at setup, not at the tap. If one screen stores `history` and the next stores `tnc`, a
    // back tap on the first after returning sends the `tnc` event unless its bar was set up again.
    navigationAnalyticsType() = pageType;
    // The visible title is the label installed as title view below, so the item's own title stays
    // empty.
    screen.navigationItem().setTitle("");
    if (auto* navigation = screen.navigationController()) {
        setSolidNavigationBar(*navigation, false);
    }
    auto arrow = backArrowImage();
    // Template mode draws only the image's shape in the tint colour, which is what makes the white
    // tint below take effect. A missing image is passed on as null.
    auto back = std::make_shared<UIBarButtonItem>(
        arrow ? arrow->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr);
    back->setTintColor(UIColor::white());
    back->setTag(isRootBack ? rootBackTag : 0);
    // The screen's navigation item holds the button and the button holds this action, so a strong
    // reference would form a cycle and keep the screen alive. Once the screen is gone, the tap
    // does nothing.
    WeakRef<UIViewController> owner(&screen);
    back->setAction([owner](UIBarButtonItem& sender) {
        if (auto* target = owner.get()) {
            didTapBackButton(*target, sender);
        }
    });
    screen.navigationItem().setLeftBarButtonItem(back);

    auto titleLabel = std::make_shared<UILabel>();
    titleLabel->setText(title);
    titleLabel->setFont(UIFont::named("HelveticaNeue-Bold", 14).value_or(UIFont::boldSystemFont(14)));
    titleLabel->setTextColor(UIColor::white());
    // Must follow the text and the font, since the label's size is computed from both.
    titleLabel->sizeToFit();
    screen.navigationItem().setTitleView(titleLabel);
}

void setupLogoNavigationBar(UIViewController& screen) {
    screen.navigationItem().setTitle("");
    if (auto* navigation = screen.navigationController()) {
        navigation->navigationBar().setBarTintColor(UIColor::black());
    }
    auto logo = std::make_shared<UIImageView>(CGRect{0, 0, 40, 40});
    logo->setImage(UIImage::named("ic_orvo_logo"));
    logo->setContentMode(UIViewContentMode::scaleAspectFit);
    // These constraints fix the logo at 40 by 26 in place of the square starting frame, and aspect
    // fit keeps the picture undistorted inside it.
    logo->widthAnchor().constraint(40)->setActive(true);
    logo->heightAnchor().constraint(26)->setActive(true);
    screen.navigationItem().setLeftBarButtonItems({std::make_shared<UIBarButtonItem>(logo)});
}

void didTapBackButton(UIViewController& screen, const UIBarButtonItem& sender) {
    showTalentTabBar();
    if (auto* navigation = screen.navigationController()) {
        if (sender.tag() == rootBackTag) {
            navigation->popToRootViewController(true);
        } else {
            navigation->popViewController(true);
        }
    }
    // Runs even when there was nothing to pop, and uses the page kind stored at this moment.
    sendBackEvent(navigationAnalyticsType());
}

// The three search handlers share openSearch and differ only in the event they send afterwards.
void didTapSearchButtonHome(UIViewController& screen) {
    openSearch(screen);
    AnalyticManager::shared().logSearchClicked();
}

void didTapSearchButtonExclusive(UIViewController& screen) {
    openSearch(screen);
    AnalyticManager::shared().logExclusiveLibraryClicked();
}

void didTapSearchButtonLibrary(UIViewController& screen) {
    openSearch(screen);
    AnalyticManager::shared().logLibrarySearchFormClicked();
}

void didTapSignInButton(UIViewController& screen) {
    if (auto* navigation = screen.navigationController()) {
        navigation->pushViewController(ModuleBuilder::createLoginNewModule(), true);
    }
}

void popToRoot(UIViewController& screen) {
    if (auto* navigation = screen.navigationController()) {
        navigation->popToRootViewController(true);
    }
}

} // namespace orvo
