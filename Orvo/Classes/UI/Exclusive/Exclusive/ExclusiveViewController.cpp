/*
 * Builds the exclusive screen in code and fills it from the presenter's state. The constructor
 * registers a view builder under the nib name, and that builder hands the pager container and the
 * offline list to the screen through connect. viewDidLoad creates the refresh control and the
 * presenter and sends the first request; a good answer comes back through didGetCategory, which
 * drops the old pages and builds a new paging menu. Tabs and pages are both derived from the
 * presenter's tab list, so an index means the same in the menu, the pages and the analytics.
 */
#include "Classes/UI/Exclusive/Exclusive/ExclusiveViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveTabViewController.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

constexpr const char* kScreenClass = "exclusiveviewcontroller";
constexpr const char* kNoInternet = "No internet connection!";
constexpr double kTopBarBottom = 44;

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Keeps `part` at its place in `root`, counted from the top of the safe area (the status bar when
// the page starts under it): as wide and high as it is, or, when it `fillsDown`, across the whole
// width down to the bottom.
void pinFromSafeTop(platform::UIView& root, platform::UIView& part, bool fillsDown) {
    // The frame is read here as the design position and then restated as constraints. With a safe
    // area starting at 20, a part placed at y 4 ends up at y 24.
    const CGRect place = part.frame();
    part.setTranslatesAutoresizingMaskIntoConstraints(false);
    part.topAnchor().constraint(root.safeAreaLayoutGuide().topAnchor(), place.origin.y)->setActive(true);
    if (fillsDown) {
        // The bottom is tied to the root and not to the safe area, so the pager and the offline
        // list run to the lower edge of the screen.
        platform::NSLayoutConstraint::activate({part.leadingAnchor().constraint(root.leadingAnchor()),
                                                part.trailingAnchor().constraint(root.trailingAnchor()),
                                                part.bottomAnchor().constraint(root.bottomAnchor())});
        return;
    }
    platform::NSLayoutConstraint::activate(
        {part.leadingAnchor().constraint(root.leadingAnchor(), place.origin.x),
         part.widthAnchor().constraint(place.size.width), part.heightAnchor().constraint(place.size.height)});
}

// Builds the view tree for one screen. The outlets are weak references, so it is the returned root
// that keeps the views alive. An owner of another type still gets the views, but nothing is
// connected and the back button has no action.
std::vector<std::shared_ptr<platform::UIView>> makeExclusiveViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto back = nibparts::add(*root, nibparts::button("‹", UIColor::white(), std::nullopt),
                              CGRect{8, 4, 36, 36}, "exclusive.back");
    auto title =
        nibparts::add(*root, nibparts::label(platform::UIFont::boldSystemFont(17), UIColor::white(), 1),
                      CGRect{52, 4, bounds.size.width - 104, 36}, "exclusive.title");
    title->setText("Exclusive");
    const CGRect below{0, kTopBarBottom, bounds.size.width, bounds.size.height - kTopBarBottom};
    auto pager = nibparts::add(*root, std::make_shared<platform::UIView>(), below, "exclusive.pager");
    pager->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    // Added after the pager with the same frame, so it covers the pager whenever it is not hidden.
    auto offline =
        nibparts::add(*root, std::make_shared<platform::UITableView>(), below, "exclusive.offline");
    offline->setBackgroundColor(palette::darkGrey);
    offline->setHidden(true);
    pinFromSafeTop(*root, *back, false);
    pinFromSafeTop(*root, *title, false);
    pinFromSafeTop(*root, *pager, true);
    pinFromSafeTop(*root, *offline, true);
    if (auto* screen = dynamic_cast<ExclusiveViewController*>(owner)) {
        screen->connect(ExclusiveOutlets{pager.get(), offline.get()});
        back->addTarget(screen, &ExclusiveViewController::doClickBack, platform::touchUpInside);
    }
    return {root};
}

} // namespace

ExclusiveViewController::ExclusiveViewController() : BaseViewController("ExclusiveViewController") {
    // The registration is shared by name, so the first screen made registers the builder and later
    // ones find it there.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeExclusiveViews);
    }
}

void ExclusiveViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    reportScreen("exclusive/all");
    // The refresh control has to exist before getCategory is called, because didGetCategory and
    // didFailGetCategory use it without a null check.
    pullDownRefresh_ = std::make_shared<platform::UIRefreshControl>();
    pullDownRefresh_->setTintColor(UIColor::red());
    pullDownRefresh_->addTarget(this, &ExclusiveViewController::refreshRequest, platform::valueChanged);
    if (auto* offline = outlets_.offline.get()) {
        offline->setDataSource(this);
        offline->setRefreshControl(pullDownRefresh_);
    }
    // The presenter is stored before it is asked for anything, since handling the answer reads the
    // tabs back through this member.
    presenter = std::make_unique<ExclusivePresenter>(this);
    presenter->getCategory();
}

void ExclusiveViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* tabBar = tabBarController()) {
        tabBar->tabBar().setHidden(false);
    }
    const bool connected = Reachabilitys::isConnectedToNetwork();
    if (!connected) {
        showAlertBanner(kNoInternet);
    }
    // Connectivity alone decides here: without a connection the list covers the pager even when
    // pages are already built, and it goes away on the next appearance with a connection or when
    // categories arrive.
    if (auto* offline = outlets_.offline.get()) {
        offline->setHidden(connected);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
    if (platform::UIView* backdrop = statusBarView(platform::UIApplication::shared())) {
        backdrop->setBackgroundColor(palette::darkGrey);
        backdrop->setHidden(false);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(false);
    }
}

platform::UIStatusBarStyle ExclusiveViewController::preferredStatusBarStyle() const {
    return platform::UIStatusBarStyle::lightContent;
}

void ExclusiveViewController::refreshRequest() {
    // The presenter exists only from viewDidLoad on; before that a refresh does nothing.
    if (presenter) {
        presenter->getCategory();
    }
}

void ExclusiveViewController::doClickBack() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void ExclusiveViewController::startLoading() {
    // The indicator belongs to the whole application, so the presenter pairs this call with
    // finishLoading once the answer has been handled, whether it was good or a failure.
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
}

void ExclusiveViewController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

// The argument is not needed: categoryAnswered has already put the new tabs into the presenter's
// state, and setupPager reads them from there.
void ExclusiveViewController::didGetCategory(const std::vector<CategoryListModel>&) {
    if (auto* offline = outlets_.offline.get()) {
        offline->setHidden(true);
    }
    pullDownRefresh_->endRefreshing();
    pullDownRefresh_->setHidden(true);
    // viewControllers() returns its cached list as long as it is not empty, so without this the
    // new tabs would be paired with the pages of the previous answer.
    viewControllers_.clear();
    setupPager();
}

// The presenter calls this for client failures only. Tabs and pages from an earlier good answer
// stay in place under the banner.
void ExclusiveViewController::didFailGetCategory() {
    pullDownRefresh_->endRefreshing();
    showAlertBanner(kNoInternet);
}

// Makes the paging menu from scratch for each good answer, as the options are passed in when the
// menu is constructed. Without a pager container nothing is built.
void ExclusiveViewController::setupPager() {
    auto* container = outlets_.pager.get();
    if (container == nullptr) {
        return;
    }
    container->setBackgroundColor(palette::darkGrey);
    PagingMenuOptions settings;
    settings.backgroundColor = palette::darkGrey;
    settings.selectedBackgroundColor = UIColor::clear();
    settings.textColor = UIColor::gray();
    settings.selectedTextColor = UIColor::white();
    settings.font = platform::UIFont::systemFont(12);
    settings.indicatorColor = UIColor::red();
    settings.menuHeight = 50;
    if (pagingMenu_) {
        // The container also holds the old menu as a subview, so replacing the pointer alone would
        // leave it on display beneath the new one.
        pagingMenu_->removeFromSuperview();
    }
    pagingMenu_ = std::make_shared<PagingMenuView>(settings);
    pagingMenu_->setFrame(container->bounds());
    pagingMenu_->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    pagingMenu_->setAccessibilityIdentifier("exclusive.tabs");
    container->addSubview(pagingMenu_);
    // The screen owns the menu and the menu owns this callback, so a strong reference to the
    // screen would form a cycle that keeps both alive.
    pagingMenu_->didMoveToPage = [self =
                                      platform::WeakRef<ExclusiveViewController>(this)](std::size_t index) {
        if (auto* screen = self.get()) {
            screen->didMoveToPage(index);
        }
    };
    pagingMenu_->build(*this, presenter->state().tabs, viewControllers(), 0);
}

// Builds the pages on demand and caches them. With the tabs All and Drama it makes two pages, of
// types "All" and "Drama". While there is no presenter or no tab the list stays empty, and a later
// call tries again.
const std::vector<std::shared_ptr<platform::UIViewController>>& ExclusiveViewController::viewControllers() {
    if (!viewControllers_.empty() || !presenter) {
        return viewControllers_;
    }
    const ExclusiveState& state = presenter->state();
    for (std::size_t i = 0; i < state.tabs.size(); ++i) {
        std::printf("tabs[i].title == %s\n", state.tabs[i].c_str());
        auto page = std::make_shared<ExclusiveTabViewController>(state.pageType(i), state.tabs[i]);
        page->setDelegate(this);
        viewControllers_.push_back(page);
    }
    return viewControllers_;
}

void ExclusiveViewController::didMoveToPage(std::size_t index) {
    // An index beyond the current tabs is dropped, which also covers a menu event arriving when
    // there are no tabs.
    if (!presenter || index >= presenter->state().tabs.size()) {
        return;
    }
    const std::string title = presenter->state().tabs[index];
    AnalyticManager::shared().logExclusiveTabClicked(title);
    AnalyticManager::shared().logExclusiveScrollVertical();
    // Only the screen name is lowercased: a tab called "Drama" is logged as clicked under "Drama"
    // but reported as the screen "exclusive/drama".
    reportScreen(lowered("exclusive/" + title));
}

void ExclusiveViewController::reportScreen(const std::string& name) {
    platform::AnalyticsService::shared().setScreenName(name, kScreenClass);
}

} // namespace orvo
