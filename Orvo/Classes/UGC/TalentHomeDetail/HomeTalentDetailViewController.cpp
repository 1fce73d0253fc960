/*
 * Shows a category's videos as a two-column grid that grows page by page. The view keeps no list
 * of its own: data source calls read the presenter's state, while taps and pulls past the end go
 * to the presenter, which answers through drawVideos and refreshBanner. The navigation and tab
 * bars are changed when the page appears and set again when it leaves.
 */
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Cells/HomeCollectionViewCell.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <utility>

namespace orvo {

namespace {

constexpr double kTileHeight = 280;
constexpr double kSpacing = 4;
constexpr double kLineSpacing = 10;
constexpr double kDetailNavigationBarHeight = 44;
using DetailFlow = platform::UICollectionViewFlowLayout;

// Replaces every match from left to right, so "a b c" with " " and "_" gives "a_b_c". The search
// resumes after the inserted text, so a replacement that contains the searched text is not
// replaced again. The searched text must not be empty: an empty match is found at every position
// and the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

HomeTalentDetailViewController::HomeTalentDetailViewController()
    : platform::UIViewController("HomeTalentDetailViewController") {
    registerTitledScreenNib(nibName(), "ZAP");
}

const std::vector<VideoTalentEntityModel>& HomeTalentDetailViewController::videos() const {
    // Static because the method returns a reference; a local empty list would be gone by the time
    // the caller read it.
    static const std::vector<VideoTalentEntityModel> kNone;
    return presenter ? presenter->state().videos : kNone;
}

void HomeTalentDetailViewController::viewDidLoad() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor(40 / 255.0, 40 / 255.0, 40 / 255.0, 1));
    // Runs before the grid and the indicator are added, so only the children that came with the
    // nib are hidden.
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the navigation bar carries it
    }
    setTitle(presenter ? presenter->title() : std::string());
    auto layout = std::make_shared<DetailFlow>();
    layout->sectionInset = {0, 0, 8, 0};
    layout->minimumLineSpacing = kLineSpacing;
    layout->minimumInteritemSpacing = kSpacing;
    homeDetailTalentCollectionView = std::make_shared<platform::UICollectionView>(root.bounds(), layout);
    homeDetailTalentCollectionView->setAccessibilityIdentifier("detail.grid");
    homeDetailTalentCollectionView->setBackgroundColor(platform::UIColor::clear());
    homeDetailTalentCollectionView->registerClass<HomeCollectionViewCell>(
        HomeCollectionViewCell::reuseIdentifier);
    // The bottom inset lets the grid come to rest 30 points past its content, which didPullPastEnd
    // reports as an overscroll of 30. That is just under the presenter's limit of 32; an inset of
    // 32 or more would load a page without a real pull.
    homeDetailTalentCollectionView->setContentInset({0, 0, 30, 0});
    homeDetailTalentCollectionView->setDataSource(this);
    homeDetailTalentCollectionView->setDelegate(this);
    root.addSubview(homeDetailTalentCollectionView);
    bottomIndicatorView = std::make_shared<platform::UIActivityIndicatorView>();
    bottomIndicatorView->setAccessibilityIdentifier("detail.loadingMore");
    bottomIndicatorView->setFrame(
        {root.bounds().size.width / 2 - 10, root.bounds().size.height - 40, 20, 20});
    bottomIndicatorView->setHidden(true);
    root.addSubview(bottomIndicatorView);
    // Kept last: an answer leads to drawVideos, which uses the grid and the indicator without
    // checking that they exist.
    if (presenter) {
        presenter->loadFirstPage();
    }
}

void HomeTalentDetailViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    // A layout pass has nothing to place until viewDidLoad has made the grid.
    if (!homeDetailTalentCollectionView) {
        return;
    }
    // Under the navigation bar while it shows.
    auto* navigation = navigationController();
    // With the bar showing, a view 812 points high gets a grid that starts at 44 and is 768 high;
    // with it hidden the grid takes the full height. The max below keeps the height from going
    // negative in a view shorter than the bar.
    const double top = navigation && !navigation->isNavigationBarHidden() ? kDetailNavigationBarHeight : 0;
    const platform::CGRect bounds = view()->bounds();
    homeDetailTalentCollectionView->setFrame(
        {0, top, bounds.size.width, std::max(0.0, bounds.size.height - top)});
}

// On top: the category's title in the navigation bar with the back arrow alone, the pillar and
// tab bars hidden.
void HomeTalentDetailViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    setTitle(presenter ? presenter->title() : std::string());
    auto* navigation = navigationController();
    if (navigation == nullptr) {
        return;
    }
    const auto& stack = navigation->viewControllers();
    // UIKit takes the back button from the controller underneath, so the empty title is set on
    // that one and not on this page. The size check also keeps the unsigned size() - 2 from
    // wrapping when this page is alone on the stack.
    if (stack.size() > 1) {
        stack[stack.size() - 2]->navigationItem().setBackBarButtonItem(
            std::make_shared<platform::UIBarButtonItem>(std::string(),
                                                        platform::UIBarButtonItemStyle::plain));
    }
    navigation->setNavigationBarHidden(false, animated);
    auto& bar = navigation->navigationBar();
    bar.setTitleTextAttributes(
        platform::TextAttributes{std::nullopt, platform::UIColor::white(), std::nullopt});
    bar.setTintColor(platform::UIColor::white());
    bar.setBarTintColor(platform::UIColor(40 / 255.0, 40 / 255.0, 40 / 255.0, 1));
    bar.setTranslucent(false);
}

void HomeTalentDetailViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    // The home below keeps the navigation bar hidden and the tab bar is shared, so both are set
    // back on the way out.
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

int HomeTalentDetailViewController::numberOfItems(platform::UICollectionView&, int) {
    return static_cast<int>(videos().size());
}

std::shared_ptr<platform::UICollectionViewCell>
HomeTalentDetailViewController::cellForItem(platform::UICollectionView& collectionView,
                                            platform::IndexPath indexPath) {
    // The cast holds because viewDidLoad registered this class under the same identifier; the
    // result is used without a null check, so the two must change together.
    auto cell = std::dynamic_pointer_cast<HomeCollectionViewCell>(
        collectionView.dequeueReusableCell(HomeCollectionViewCell::reuseIdentifier, indexPath));
    cell->setAccessibilityIdentifier("detail.video." + std::to_string(indexPath.item));
    cell->setVideos(videos()[static_cast<std::size_t>(indexPath.item)]);
    return cell;
}

std::optional<platform::CGSize>
HomeTalentDetailViewController::sizeForItem(platform::UICollectionView& collectionView, platform::IndexPath) {
    auto* flow = dynamic_cast<DetailFlow*>(collectionView.collectionViewLayout().get());
    // Takes the side insets and one gap off the width, then halves the rest. With no side insets
    // and a gap of 4, a grid 375 wide gives tiles of (375 - 4) / 2 = 185.5, and two tiles plus the
    // gap fill the row exactly. A larger result would push the second tile onto the next row.
    const double taken =
        flow ? flow->sectionInset.left + flow->sectionInset.right + flow->minimumInteritemSpacing : 0;
    return platform::CGSize{(collectionView.bounds().size.width - taken) / 2, kTileHeight};
}

void HomeTalentDetailViewController::didSelectItem(platform::UICollectionView&,
                                                   platform::IndexPath indexPath) {
    didSelectItem(static_cast<std::int64_t>(indexPath.item));
}

void HomeTalentDetailViewController::scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool) {
    // The distance left below the visible part, negative once the grid is dragged past its end.
    // Content 1000 high in a frame of 600 at offset 440 leaves -40, passed on as an overscroll of
    // 40, which is enough to ask for the next page.
    const double remainder =
        scrollView.contentSize().height - scrollView.frame().size.height - scrollView.contentOffset().y;
    didPullPastEnd(-remainder);
}

void HomeTalentDetailViewController::didPullPastEnd(double overscroll) {
    if (presenter) {
        presenter->pulledPastEnd(overscroll);
    }
}

void HomeTalentDetailViewController::didSelectItem(std::int64_t row) {
    const auto& shown = videos();
    // Null for a row outside the list, in which case the tap is still logged, with "N/A" in the
    // video's fields.
    const VideoTalentEntityModel* video = row >= 0 && row < static_cast<std::int64_t>(shown.size())
                                              ? &shown[static_cast<std::size_t>(row)]
                                              : nullptr;
    // Each reader runs only when there is a video, so the lambdas below may use their argument
    // freely.
    auto text = [video](auto read) { return video ? read(*video) : std::string("N/A"); };
    AnalyticManager::shared().logZapContentClicked(
        text([](const auto& v) { return std::to_string(v.author.userID); }),
        text([](const auto& v) { return v.author.displayName; }),
        text([](const auto& v) { return std::to_string(v.id); }), text([](const auto& v) { return v.title; }),
        text([](const auto& v) { return std::to_string(v.competition.competitionID); }),
        text([](const auto& v) { return v.competition.title; }), "home-detail-section");
    if (presenter) {
        presenter->openVideo(row);
    }
}

void HomeTalentDetailViewController::drawVideos(const HomeTalentDetailState& state) {
    const bool loadingMore = state.isLoadingMore();
    bottomIndicatorView->setHidden(!loadingMore);
    // No video has been added at this point, so the grid is left as it is and only the indicator
    // starts. The later call, after an answer or a failure, stops it and reloads.
    if (loadingMore) {
        bottomIndicatorView->startAnimating();
        return;
    }
    bottomIndicatorView->stopAnimating();
    homeDetailTalentCollectionView->reloadData();
}

void HomeTalentDetailViewController::refreshBanner(const HomeTalentDetailState& state) {
    // Built afresh and then swapped in whole, so competition keys from an earlier call do not
    // linger when the list is empty.
    std::map<std::string, std::string> targeting;
    targeting["logged_in"] = ProfileStore::isSignedIn() ? "true" : "false";
    if (!state.videos.empty()) {
        // The first video's competition speaks for the whole grid.
        const Competition& competition = state.videos.front().competition;
        targeting["zap_compt_id"] = std::to_string(competition.competitionID);
        // Spaces go first, then colons: "Dance Off: Final" becomes "Dance_Off:_Final" and then
        // "Dance_Off%3A_Final".
        targeting["zap_compt_name"] = replaced(replaced(competition.title, " ", "_"), ":", "%3A");
        // The key is present even when no audience is stored; its value is then empty.
        targeting["ta"] = Defaults::get(DefaultsKeys::targetAudience).value_or("");
    }
    bannerTargeting_ = std::move(targeting);
}

} // namespace orvo
