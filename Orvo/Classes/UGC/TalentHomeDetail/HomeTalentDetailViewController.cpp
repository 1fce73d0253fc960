#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/AppDelegate.hpp"
#include "App/Base/TitledScreenNib.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/HomeCollectionViewCell.hpp"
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

std::int64_t HomeTalentDetailViewController::listCompetitionID() const {
    if (isFromLink.value_or(false)) {
        return competitionID.value_or(0);
    }
    return talent ? talent->id.value_or(0) : 0;
}

std::int64_t HomeTalentDetailViewController::listCategoryID() const {
    if (isFromLink.value_or(false)) {
        return categoryID.value_or(0);
    }
    return talentDetail ? talentDetail->id : 0;
}

void HomeTalentDetailViewController::viewDidLoad() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor(40 / 255.0, 40 / 255.0, 40 / 255.0, 1));
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the navigation bar carries it
    }
    setTitle(isFromLink.value_or(false) ? headerName.value_or("")
                                        : (talentDetail ? talentDetail->name : std::string()));
    auto layout = std::make_shared<DetailFlow>();
    layout->sectionInset = {0, 0, 8, 0};
    layout->minimumLineSpacing = kLineSpacing;
    layout->minimumInteritemSpacing = kSpacing;
    homeDetailTalentCollectionView = std::make_shared<platform::UICollectionView>(root.bounds(), layout);
    homeDetailTalentCollectionView->setAccessibilityIdentifier("detail.grid");
    homeDetailTalentCollectionView->setBackgroundColor(platform::UIColor::clear());
    homeDetailTalentCollectionView->registerClass<HomeCollectionViewCell>(
        HomeCollectionViewCell::reuseIdentifier);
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
    if (presenter) {
        if (auto page = cursor.beginFirst()) {
            presenter->loadDetailVideos(listCompetitionID(), listCategoryID(), *page, cursor.length());
        }
    }
}

void HomeTalentDetailViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    if (!homeDetailTalentCollectionView) {
        return;
    }
    // Under the navigation bar while it shows.
    auto* navigation = navigationController();
    const double top = navigation && !navigation->isNavigationBarHidden() ? kDetailNavigationBarHeight : 0;
    const platform::CGRect bounds = view()->bounds();
    homeDetailTalentCollectionView->setFrame(
        {0, top, bounds.size.width, std::max(0.0, bounds.size.height - top)});
}

// On top: the category's title in the navigation bar with the back arrow alone, the pillar and
// tab bars hidden.
void HomeTalentDetailViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* app = AppDelegate::current(); app && app->pillarVc) {
        app->pillarVc->setPillarHidden(true);
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    setTitle(isFromLink.value_or(false) ? headerName.value_or("")
                                        : (talentDetail ? talentDetail->name : std::string()));
    auto* navigation = navigationController();
    if (navigation == nullptr) {
        return;
    }
    const auto& stack = navigation->viewControllers();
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
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

void HomeTalentDetailViewController::reloadGrid() {
    homeDetailTalentCollectionView->reloadData();
}

int HomeTalentDetailViewController::numberOfItems(platform::UICollectionView&, int) {
    return static_cast<int>(dataDetailCompetition.size());
}

std::shared_ptr<platform::UICollectionViewCell>
HomeTalentDetailViewController::cellForItem(platform::UICollectionView& collectionView,
                                            platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<HomeCollectionViewCell>(
        collectionView.dequeueReusableCell(HomeCollectionViewCell::reuseIdentifier, indexPath));
    cell->setAccessibilityIdentifier("detail.video." + std::to_string(indexPath.item));
    cell->setVideos(dataDetailCompetition[static_cast<std::size_t>(indexPath.item)]);
    return cell;
}

std::optional<platform::CGSize>
HomeTalentDetailViewController::sizeForItem(platform::UICollectionView& collectionView, platform::IndexPath) {
    auto* flow = dynamic_cast<DetailFlow*>(collectionView.collectionViewLayout().get());
    const double taken =
        flow ? flow->sectionInset.left + flow->sectionInset.right + flow->minimumInteritemSpacing : 0;
    return platform::CGSize{(collectionView.bounds().size.width - taken) / 2, kTileHeight};
}

void HomeTalentDetailViewController::didSelectItem(platform::UICollectionView&,
                                                   platform::IndexPath indexPath) {
    didSelectItem(static_cast<std::int64_t>(indexPath.item));
}

void HomeTalentDetailViewController::scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool) {
    const double remainder =
        scrollView.contentSize().height - scrollView.frame().size.height - scrollView.contentOffset().y;
    didPullPastEnd(-remainder);
}

void HomeTalentDetailViewController::didPullPastEnd(double overscroll) {
    if (overscroll < 32 || dataDetailCompetition.empty() || !presenter) {
        return;
    }
    if (auto page = cursor.beginMore()) {
        bottomIndicatorView->setHidden(false);
        bottomIndicatorView->startAnimating();
        presenter->loadMoreDetailVideos(listCompetitionID(), listCategoryID(), *page, cursor.length());
    }
}

void HomeTalentDetailViewController::didSelectItem(std::int64_t row) {
    const VideoTalentEntityModel* video =
        row >= 0 && row < static_cast<std::int64_t>(dataDetailCompetition.size())
            ? &dataDetailCompetition[static_cast<std::size_t>(row)]
            : nullptr;
    auto text = [video](auto read) { return video ? read(*video) : std::string("N/A"); };
    AnalyticManager::shared().logZapContentClicked(
        text([](const auto& v) { return std::to_string(v.author.userID); }),
        text([](const auto& v) { return v.author.displayName; }),
        text([](const auto& v) { return std::to_string(v.id); }), text([](const auto& v) { return v.title; }),
        text([](const auto& v) { return std::to_string(v.competition.competitionID); }),
        text([](const auto& v) { return v.competition.title; }), "home-detail-section");
    if (presenter) {
        presenter->openVideoTalent(dataDetailCompetition, talent ? talent->id.value_or(0) : 0,
                                   talentDetail ? talentDetail->id : 0, row);
    }
}

void HomeTalentDetailViewController::updateLoadingState() {}

void HomeTalentDetailViewController::showDetailVideos(HomeTalentDetailEntity answer) {
    bottomIndicatorView->stopAnimating();
    bottomIndicatorView->setHidden(true);
    if (!answer.status || answer.status->code != 200) {
        cursor.failed();
        return;
    }
    loadBannerAds();
    const std::int64_t count = answer.data ? static_cast<std::int64_t>(answer.data->size()) : 0;
    if (answer.data) {
        for (auto& video : *answer.data) {
            dataDetailCompetition.push_back(std::move(video));
        }
    }
    cursor.received(count, answer.meta ? std::optional(answer.meta->pagination.totalPage)
                                       : std::optional<std::int64_t>(0));
    reloadGrid();
}

void HomeTalentDetailViewController::showFailure(const std::string&) {
    bottomIndicatorView->stopAnimating();
    bottomIndicatorView->setHidden(true);
    cursor.failed();
}

void HomeTalentDetailViewController::loadBannerAds() {
    std::map<std::string, std::string> targeting;
    targeting["logged_in"] = ProfileStore::isSignedIn() ? "true" : "false";
    if (!dataDetailCompetition.empty()) {
        const Competition& competition = dataDetailCompetition.front().competition;
        targeting["zap_compt_id"] = std::to_string(competition.competitionID);
        targeting["zap_compt_name"] = replaced(replaced(competition.title, " ", "_"), ":", "%3A");
        targeting["ta"] = Defaults::get(DefaultsKeys::targetAudience).value_or("");
    }
    bannerTargeting = std::move(targeting);
}

} // namespace orvo
