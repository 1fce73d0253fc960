/*
 * Builds the home screen in code and passes the user's actions to the presenter, which answers by
 * calling the draw methods with its state. The grid keeps no copy of the data: its callbacks read
 * the presenter's sections directly, so each change of them must be followed by a reload. Two ad
 * banners are loaded once with the view and placed in the slots whose author is named "ads"; those
 * slots stay at zero size until an ad has arrived.
 */
#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "Classes/UGC/TalentHome/HomeCollectionReusableView.hpp"
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentRouter.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Cells/HomeCollectionViewCell.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace orvo {

namespace {

constexpr double kCategoryTop = 44;
constexpr double kCategoryHeight = 30;
constexpr double kHeaderHeight = 50;
constexpr double kTileHeight = 280;
constexpr double kBannerHeight = 100;
constexpr double kSpacing = 4;
constexpr double kLineSpacing = 10;
// Seconds between the arrival of the tabs and their being applied.
constexpr double kCompetitionsDelay = 0.5;
// 44 + 30 + 8 = 82: the grid starts 8 points below the category bar.
constexpr double kHomeGridTop = kCategoryTop + kCategoryHeight + 8;
using HomeFlow = platform::UICollectionViewFlowLayout;

} // namespace

HomeTalentViewController::HomeTalentViewController()
    : platform::UIViewController("HomeTalentViewController") {
    // Registered under this controller's nib name in the constructor, so it is in place before the
    // view is loaded.
    registerTitledScreenNib(nibName(), "ZAP");
}

// Creates the views, then loads the banners, and tells the presenter last.
void HomeTalentViewController::viewDidLoad() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor(0.1, 0.1, 0.1, 1));
    // Runs before the screen's own views are added; later it would hide those as well.
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the category bar takes its place
    }
    const double width = root.bounds().size.width;
    categoryView =
        std::make_shared<platform::UIView>(platform::CGRect{0, kCategoryTop, width, kCategoryHeight});
    // The side insets are 0, so `sizeForItem` only has the gap between two tiles to take off the
    // width.
    auto layout = std::make_shared<HomeFlow>();
    layout->sectionInset = {0, 0, 8, 0};
    layout->minimumLineSpacing = kLineSpacing;
    layout->minimumInteritemSpacing = kSpacing;
    homeTalentCollectionView = std::make_shared<platform::UICollectionView>(
        platform::CGRect{0, kHomeGridTop, width, root.bounds().size.height - kHomeGridTop}, layout);
    homeTalentCollectionView->setAccessibilityIdentifier("home.grid");
    homeTalentCollectionView->setBackgroundColor(platform::UIColor::clear());
    // The cell and header callbacks cast what they dequeue to these two classes, so the
    // registrations must match them.
    homeTalentCollectionView->registerClass<HomeCollectionViewCell>(HomeCollectionViewCell::reuseIdentifier);
    homeTalentCollectionView->registerSupplementaryClass<HomeCollectionReusableView>(
        HomeFlow::elementKindSectionHeader, HomeCollectionReusableView::reuseIdentifier);
    homeTalentCollectionView->setContentInset({0, 0, 16, 0});
    homeTalentCollectionView->setDataSource(this);
    homeTalentCollectionView->setDelegate(this);
    refreshControl = std::make_shared<platform::UIRefreshControl>();
    refreshControl->setTintColor(platform::UIColor::red());
    // Fires when the user pulls far enough; the control keeps spinning until `drawSections` finds
    // the refresh over.
    refreshControl->addAction(platform::valueChanged, [this](platform::UIControl&) {
        if (presenter) {
            presenter->refreshPulled();
        }
    });
    homeTalentCollectionView->addSubview(refreshControl);
    errorView = std::make_shared<platform::UIView>(platform::CGRect{0, 240, width, 60});
    errorView->setAccessibilityIdentifier("home.error");
    auto errorLabel = std::make_shared<platform::UILabel>();
    errorLabel->setText("No videos yet");
    errorLabel->setTextColor(platform::UIColor::white());
    errorLabel->setTextAlignment(platform::NSTextAlignment::center);
    errorLabel->setFrame({0, 0, width, 30});
    errorView->addSubview(errorLabel);
    // Hidden until the state asks for the empty view.
    errorView->setHidden(true);
    indicatorView = std::make_shared<platform::UIActivityIndicatorView>();
    indicatorView->setFrame({width / 2 - 10, 300, 20, 20});
    indicatorView->startAnimating();
    bottomIndicator = std::make_shared<platform::UIActivityIndicatorView>();
    bottomIndicator->setAccessibilityIdentifier("home.loadingMore");
    bottomIndicator->setFrame({width / 2 - 10, root.bounds().size.height - 40, 20, 20});
    bottomIndicator->setHidden(true);
    closeTalentButton = std::make_shared<platform::UIButton>();
    closeTalentButton->setAccessibilityIdentifier("home.close");
    closeTalentButton->setTitle("Close");
    closeTalentButton->setTitleColor(platform::UIColor::white());
    closeTalentButton->setFrame({width - 68, 6, 60, 32});
    closeTalentButton->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (presenter) {
            presenter->closeTapped();
        }
    });
    // Later subviews lie on top: the close button and both spinners are added after the grid, so
    // it can't cover them.
    for (const auto& part :
         std::vector<std::shared_ptr<platform::UIView>>{categoryView, homeTalentCollectionView, errorView}) {
        root.addSubview(part);
    }
    root.addSubview(closeTalentButton);
    root.addSubview(indicatorView);
    root.addSubview(bottomIndicator);
    loadBanners();
    // Must stay after the views are made: `viewLoaded` draws at once, and drawing uses the grid,
    // the spinners, the refresh control and the empty view without checking them.
    if (presenter) {
        presenter->viewLoaded();
    }
}

void HomeTalentViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(false);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

void HomeTalentViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        // Hidden again on the way out, so the bar does not come back during the change of screen.
        navigation->setNavigationBarHidden(true, animated);
    }
}

void HomeTalentViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    // A layout pass may come before `viewDidLoad` has made the grid.
    if (!homeTalentCollectionView) {
        return;
    }
    const platform::CGRect bounds = view()->bounds();
    // The section's tab bar covers the bottom of the view: the grid ends above it, so that its last
    // row can be scrolled into sight.
    auto* tabs = tabBarController();
    // A hidden tab bar, or none, covers nothing.
    const double covered = tabs && !tabs->tabBar().isHidden() ? tabs->tabBar().frame().size.height : 0;
    // In a view 667 high with a 49-point tab bar the grid gets 667 - 82 - 49 = 536. The lower
    // bound of 0 keeps a very small view from giving a negative height.
    homeTalentCollectionView->setFrame(
        {0, kHomeGridTop, bounds.size.width, std::max(0.0, bounds.size.height - kHomeGridTop - covered)});
}

// Makes both banners with the same ad unit and targeting and starts loading them; the outcome
// comes back through the `adView` methods.
void HomeTalentViewController::loadBanners() {
    // Needs a controller already owned by a shared pointer, so this can't be called from the
    // constructor.
    auto self = std::dynamic_pointer_cast<HomeTalentViewController>(shared_from_this());
    bannerTargeting_ = {{"logged_in", ProfileStore::isSignedIn() ? "true" : "false"},
                        {"ta", Defaults::get(DefaultsKeys::targetAudience).value_or("")}};
    platform::DFPRequest request;
    request.customTargeting = bannerTargeting_;
    adsBannerContentView = std::make_shared<platform::DFPBannerView>(platform::GADAdSize{320, 100});
    // Two views, because one view can sit in only one place at a time; `cellForItem` gives this
    // one to the odd sections.
    adsBannerContentViewOdd = std::make_shared<platform::DFPBannerView>(platform::GADAdSize{320, 100});
    for (const auto& banner : {adsBannerContentView, adsBannerContentViewOdd}) {
        banner->adUnitID = adUnitZapDisplay();
        banner->rootViewController = self;
        // Set before the load starts, so that no answer is missed.
        banner->delegate = self;
        banner->loadRequest(request);
    }
}

void HomeTalentViewController::scheduleCompetitions() {
    // Held weakly: the screen may be closed within the delay, and the call is then dropped.
    platform::WeakRef<HomeTalentViewController> self = this;
    platform::RunLoop::main().asyncAfter(kCompetitionsDelay, [self] {
        auto* home = self.get();
        if (home && home->presenter) {
            // Uses the tabs held when the delay ends. If two answers come within it, both calls
            // run and both see the newer list.
            home->presenter->applyCompetitions();
        }
    });
}

// Builds a new tab bar each time rather than changing the old one, which is first taken out of
// `categoryView`.
void HomeTalentViewController::drawTabs(const HomeTalentState& state) {
    if (mdcTabBar) {
        mdcTabBar->removeFromSuperview();
    }
    mdcTabBar = std::make_shared<platform::MDCTabBar>(categoryView->bounds());
    std::vector<platform::MDCTabBarItem> items;
    const auto& competitions = state.competitionList();
    for (std::size_t index = 0; index < competitions.size(); ++index) {
        // The tag is the tab's index in the competition list; `tabBarShouldSelectItem` hands it to
        // the presenter.
        items.push_back({competitions[index].title, static_cast<int>(index)});
    }
    mdcTabBar->selectionIndicatorTemplate = tabIndicator_;
    mdcTabBar->setSelectionIndicatorColor(platform::UIColor::red());
    mdcTabBar->setItems(std::move(items));
    mdcTabBar->delegate = std::dynamic_pointer_cast<HomeTalentViewController>(shared_from_this());
    categoryView->addSubview(mdcTabBar);
    // Comes after the items are set, since the index refers to them. The presenter has already
    // brought it back into range when a refresh shortened the list.
    mdcTabBar->setSelectedItem(static_cast<std::size_t>(state.selectedTab), false);
}

// Sets every indicator from the state, so it can be called after any change and in any order, then
// reloads the grid.
void HomeTalentViewController::drawSections(const HomeTalentState& state) {
    // The control is only ever ended here; it was started by the user's pull.
    if (!state.isRefreshing) {
        refreshControl->endRefreshing();
    }
    indicatorView->setHidden(!state.isLoading);
    if (state.isLoading) {
        indicatorView->startAnimating();
    } else {
        indicatorView->stopAnimating();
    }
    bottomIndicator->setHidden(!state.isLoadingMore);
    if (state.isLoadingMore) {
        bottomIndicator->startAnimating();
    } else {
        bottomIndicator->stopAnimating();
    }
    // Independent of the spinners: the state alone decides whether the empty view shows.
    errorView->setHidden(!state.showsEmpty);
    reloadGrid();
}

void HomeTalentViewController::showFailure(const std::string& message) {
    showToast(*this, message);
}

// The sections are requested here, before the bar changes its selection; `tabBarDidSelectItem`
// only logs the tap.
bool HomeTalentViewController::tabBarShouldSelectItem(platform::MDCTabBar&,
                                                      const platform::MDCTabBarItem& item) {
    if (presenter) {
        presenter->tabSelected(item.tag);
    }
    // No tab is refused, even without a presenter.
    return true;
}

void HomeTalentViewController::tabBarDidSelectItem(platform::MDCTabBar&,
                                                   const platform::MDCTabBarItem& item) {
    AnalyticManager::shared().logZapTabClicked(eventValue(item.title));
}

// Passes on the distance as it is; the presenter decides whether it is enough for another page.
void HomeTalentViewController::didPullPastEnd(double overscroll) {
    if (presenter) {
        presenter->pulledPastEnd(overscroll);
    }
}

void HomeTalentViewController::didSelectItem(std::size_t section, std::size_t row) {
    if (presenter) {
        presenter->videoTapped(section, row);
    }
}

void HomeTalentViewController::navigateToDetail(std::size_t section) {
    if (presenter) {
        presenter->sectionTapped(section);
    }
}

// Returns a reference into the presenter's state, valid only until the sections change. The static
// empty list gives the grid something to refer to when there is no presenter.
const std::vector<HomeTalentDescriptionModel>& HomeTalentViewController::sections() const {
    static const std::vector<HomeTalentDescriptionModel> kNone;
    return presenter ? presenter->state().sections : kNone;
}

void HomeTalentViewController::adViewDidReceiveAd(platform::DFPBannerView&) {
    std::printf("adViewDidReceiveAd\n");
    platform::WeakRef<HomeTalentViewController> self = this;
    // The flag and the reload are left to a later turn of the main loop, by which time the screen
    // may be gone, hence the weak reference.
    platform::RunLoop::main().async([self] {
        if (auto* home = self.get()) {
            // One flag serves both banners: the first ad to arrive opens the slots in odd and even
            // sections alike.
            home->isDidReceivedAds_ = true;
            home->reloadGrid();
        }
    });
}

// Only logs: the flag is left alone, so slots still closed stay closed and those already open stay
// open.
void HomeTalentViewController::adViewDidFailToReceiveAdWithError(platform::DFPBannerView&,
                                                                 const platform::GADRequestError& error) {
    std::printf("adView:didFailToReceiveAdWithError: %s\n", error.localizedDescription.c_str());
}

void HomeTalentViewController::reloadGrid() {
    homeTalentCollectionView->reloadData();
}

void HomeTalentViewController::scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool) {
    // Negative once the end is passed. With content 2000 high, a frame of 700 and an offset of
    // 1340 it is -40, handed on as a pull of 40. Content shorter than the frame gives a positive
    // pull even at offset 0, so the presenter's page checks matter there.
    const double remainder =
        scrollView.contentSize().height - scrollView.frame().size.height - scrollView.contentOffset().y;
    didPullPastEnd(-remainder);
}

int HomeTalentViewController::numberOfSections(platform::UICollectionView&) {
    // Without a presenter there are no sections, and the callbacks that index into them are not
    // reached.
    return static_cast<int>(sections().size());
}

int HomeTalentViewController::numberOfItems(platform::UICollectionView&, int section) {
    // Not checked against the size: the index is good as long as the grid was reloaded after the
    // last change of the sections. Ad slots are counted like videos.
    return static_cast<int>(sections()[static_cast<std::size_t>(section)].videos.size());
}

std::shared_ptr<platform::UICollectionViewCell>
HomeTalentViewController::cellForItem(platform::UICollectionView& collectionView,
                                      platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<HomeCollectionViewCell>(
        collectionView.dequeueReusableCell(HomeCollectionViewCell::reuseIdentifier, indexPath));
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.item);
    // A reference into the state, used only within this call.
    const VideoTalentEntityModel& video = sections()[section].videos[row];
    cell->setAccessibilityIdentifier("home.video." + std::to_string(section) + "." + std::to_string(row));
    cell->setVideos(video);
    cell->configureSlot(video.author.displayName);
    if (video.author.displayName == "ads") {
        // Sections 0 and 2 use the first banner, 1 and 3 the odd one, so neighbouring sections do
        // not compete for the same view.
        cell->attachBanner(section % 2 == 1 ? adsBannerContentViewOdd : adsBannerContentView);
    }
    return cell;
}

std::shared_ptr<platform::UICollectionReusableView> HomeTalentViewController::viewForSupplementaryElement(
    platform::UICollectionView& collectionView, const std::string& kind, platform::IndexPath indexPath) {
    auto header =
        std::dynamic_pointer_cast<HomeCollectionReusableView>(collectionView.dequeueReusableSupplementaryView(
            kind, HomeCollectionReusableView::reuseIdentifier, indexPath));
    const auto section = static_cast<std::size_t>(indexPath.section);
    header->setAccessibilityIdentifier("home.section." + std::to_string(section));
    // Headers are reused, so the text, section and tap handler are all set anew each time.
    header->titleHeaderCell->setText(sections()[section].name);
    header->indexSection = section;
    // The header keeps this handler, so a strong reference here would tie the controller's life to
    // its own subview.
    platform::WeakRef<HomeTalentViewController> self = this;
    header->onTap = [self](std::size_t tapped) {
        if (auto* home = self.get()) {
            home->navigateToDetail(tapped);
        }
    };
    return header;
}

// Sizes two tiles to a row, or a full-width banner slot.
std::optional<platform::CGSize>
HomeTalentViewController::sizeForItem(platform::UICollectionView& collectionView,
                                      platform::IndexPath indexPath) {
    const double width = collectionView.bounds().size.width;
    const auto& video = sections()[static_cast<std::size_t>(indexPath.section)]
                            .videos[static_cast<std::size_t>(indexPath.item)];
    if (video.author.displayName == "ads") {
        // A banner slot takes no room until a banner has an ad.
        return isDidReceivedAds_ ? platform::CGSize{width, kBannerHeight} : platform::CGSize{0, 0};
    }
    // With another kind of layout the cast gives null and nothing is taken off the width.
    auto* flow = dynamic_cast<HomeFlow*>(collectionView.collectionViewLayout().get());
    const double taken =
        flow ? flow->sectionInset.left + flow->sectionInset.right + flow->minimumInteritemSpacing : 0;
    // At width 375 with a gap of 4 each tile is (375 - 4) * 0.5 = 185.5 wide, so two tiles and the
    // gap fill the row exactly.
    return platform::CGSize{(width - taken) * 0.5, kTileHeight};
}

std::optional<platform::CGSize>
HomeTalentViewController::referenceSizeForHeader(platform::UICollectionView& collectionView, int) {
    // The same height for each section, whatever it holds.
    return platform::CGSize{collectionView.bounds().size.width, kHeaderHeight};
}

// The grid's own callback; it unpacks the index path for the overload that takes section and row.
void HomeTalentViewController::didSelectItem(platform::UICollectionView&, platform::IndexPath indexPath) {
    didSelectItem(static_cast<std::size_t>(indexPath.section), static_cast<std::size_t>(indexPath.item));
}

} // namespace orvo
