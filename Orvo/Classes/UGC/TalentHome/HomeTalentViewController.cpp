#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/AppDelegate.hpp"
#include "App/Base/TitledScreenNib.hpp"
#include "App/Helpers/AlertHelpers.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentRouter.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/HomeCollectionViewCell.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

constexpr double kCategoryTop = 44;
constexpr double kCategoryHeight = 30;
constexpr double kHeaderHeight = 50;
constexpr double kTileHeight = 280;
constexpr double kBannerHeight = 100;
constexpr double kSpacing = 4;
constexpr double kLineSpacing = 10;
constexpr double kCompetitionsDelay = 0.5;

std::shared_ptr<platform::UIView> makeHeader(const std::string& name, std::size_t section, double y,
                                             double width) {
    auto header = std::make_shared<platform::UILabel>();
    header->setAccessibilityIdentifier("home.section." + std::to_string(section));
    header->setText(name);
    header->setTextColor(platform::UIColor::white());
    header->setFont(platform::UIFont::boldSystemFont(17));
    header->setFrame({8, y, width - 16, kHeaderHeight});
    return header;
}

} // namespace

HomeTalentViewController::HomeTalentViewController()
    : platform::UIViewController("HomeTalentViewController") {
    registerTitledScreenNib(nibName(), "ZAP");
}

void HomeTalentViewController::viewDidLoad() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor(0.1, 0.1, 0.1, 1));
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the category bar takes its place
    }
    const double width = root.bounds().size.width;
    categoryView =
        std::make_shared<platform::UIView>(platform::CGRect{0, kCategoryTop, width, kCategoryHeight});
    gridView = std::make_shared<platform::UIView>(
        platform::CGRect{0, kCategoryTop + kCategoryHeight + 8, width, root.bounds().size.height});
    errorView = std::make_shared<platform::UIView>(platform::CGRect{0, 240, width, 60});
    errorView->setAccessibilityIdentifier("home.error");
    auto errorLabel = std::make_shared<platform::UILabel>();
    errorLabel->setText("No videos yet");
    errorLabel->setTextColor(platform::UIColor::white());
    errorLabel->setTextAlignment(platform::NSTextAlignment::center);
    errorLabel->setFrame({0, 0, width, 30});
    errorView->addSubview(errorLabel);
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
        if (presenter && presenter->router) {
            presenter->router->closeTalent();
        }
    });
    for (const auto& part : {categoryView, gridView, errorView}) {
        root.addSubview(part);
    }
    root.addSubview(closeTalentButton);
    root.addSubview(indicatorView);
    root.addSubview(bottomIndicator);
    loadBanners();
    if (presenter && presenter->interactor) {
        updateLoadingState();
        presenter->interactor->getHome(1, 0);
    }
}

void HomeTalentViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* app = AppDelegate::current(); app && app->pillarVc) {
        app->pillarVc->setPillarHidden(false);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

void HomeTalentViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

void HomeTalentViewController::loadBanners() {
    auto self = std::dynamic_pointer_cast<HomeTalentViewController>(shared_from_this());
    bannerTargeting = {{"logged_in", ProfileStore::isSignedIn() ? "true" : "false"},
                       {"ta", Defaults::get(DefaultsKeys::targetAudience).value_or("")}};
    platform::DFPRequest request;
    request.customTargeting = bannerTargeting;
    adsBannerContentView = std::make_shared<platform::DFPBannerView>(platform::GADAdSize{320, 100});
    adsBannerContentViewOdd = std::make_shared<platform::DFPBannerView>(platform::GADAdSize{320, 100});
    for (const auto& banner : {adsBannerContentView, adsBannerContentViewOdd}) {
        banner->adUnitID = adUnitZapDisplay();
        banner->rootViewController = self;
        banner->delegate = self;
        banner->loadRequest(request);
    }
}

void HomeTalentViewController::pullDownToRefresh() {
    if (presenter && presenter->interactor) {
        presenter->interactor->getHome(1, 10);
    }
    dataSectionCompetition.clear();
    reloadGrid();
}

void HomeTalentViewController::updateLoadingState() {}

void HomeTalentViewController::showHomeCompetitions(HomeTalentEntity answer) {
    platform::WeakRef<HomeTalentViewController> self = this;
    platform::RunLoop::main().asyncAfter(kCompetitionsDelay, [self, answer = std::move(answer)]() mutable {
        if (auto* home = self.get()) {
            home->applyCompetitions(std::move(answer));
        }
    });
}

void HomeTalentViewController::applyCompetitions(HomeTalentEntity answer) {
    dataCompetition = std::move(answer.data);
    if (mdcTabBar) {
        mdcTabBar->removeFromSuperview();
    }
    mdcTabBar = std::make_shared<platform::MDCTabBar>(categoryView->bounds());
    std::vector<platform::MDCTabBarItem> items;
    const auto& competitions = dataCompetition ? *dataCompetition : std::vector<HomeTalentEntityModel>{};
    for (std::size_t index = 0; index < competitions.size(); ++index) {
        items.push_back({competitions[index].title, static_cast<int>(index)});
    }
    mdcTabBar->selectionIndicatorTemplate = tabIndicator_;
    mdcTabBar->setSelectionIndicatorColor(platform::UIColor::red());
    mdcTabBar->setItems(std::move(items));
    mdcTabBar->delegate = std::dynamic_pointer_cast<HomeTalentViewController>(shared_from_this());
    categoryView->addSubview(mdcTabBar);
    if (indexTab < 0 || indexTab >= static_cast<std::int64_t>(competitions.size())) {
        indexTab = 0; // the remembered tab is gone after a refresh
    }
    mdcTabBar->setSelectedItem(static_cast<std::size_t>(indexTab), false);
    competitionId =
        competitions.empty() ? 0 : competitions[static_cast<std::size_t>(indexTab)].id.value_or(0);
    cursor = PageCursor(100);
    dataSectionCompetition.clear();
    requestSections();
    reloadGrid();
}

void HomeTalentViewController::requestSections() {
    if (!presenter || !presenter->interactor) {
        return;
    }
    auto page = cursor.nextPage() == 1 ? cursor.beginFirst() : cursor.beginMore();
    if (page) {
        presenter->interactor->getHomeCompetition(competitionId, *page, cursor.length());
    }
}

bool HomeTalentViewController::tabBarShouldSelectItem(platform::MDCTabBar&,
                                                      const platform::MDCTabBarItem& item) {
    indicatorView->setHidden(false);
    indicatorView->startAnimating();
    errorView->setHidden(true);
    const auto& competitions = dataCompetition ? *dataCompetition : std::vector<HomeTalentEntityModel>{};
    const auto tag = static_cast<std::size_t>(item.tag);
    competitionId = tag < competitions.size() ? competitions[tag].id.value_or(0) : 0;
    indexTab = item.tag;
    cursor = PageCursor(100); // an answer still in flight for the old tab is dropped by its page count
    dataSectionCompetition.clear();
    reloadGrid();
    requestSections();
    return true;
}

void HomeTalentViewController::tabBarDidSelectItem(platform::MDCTabBar&,
                                                   const platform::MDCTabBarItem& item) {
    AnalyticManager::shared().logZapTabClicked(item.title.value_or("N/A"));
}

void HomeTalentViewController::showHomeSections(HomeTalentDescriptionEntity answer) {
    indicatorView->stopAnimating();
    indicatorView->setHidden(true);
    bottomIndicator->stopAnimating();
    bottomIndicator->setHidden(true);
    if (!answer.status || answer.status->code != 200) {
        cursor.failed();
        return;
    }
    const std::int64_t count = answer.data ? static_cast<std::int64_t>(answer.data->size()) : 0;
    if (count == 0) {
        cursor.failed();
        errorView->setHidden(false);
        reloadGrid();
        return;
    }
    errorView->setHidden(true);
    for (auto& section : *answer.data) {
        dataSectionCompetition.push_back(std::move(section));
    }
    cursor.received(count, answer.meta ? answer.meta->pagination.totalPage : 0);
    reloadGrid();
}

void HomeTalentViewController::showHomeError(const std::string& message) {
    indicatorView->stopAnimating();
    indicatorView->setHidden(true);
    bottomIndicator->stopAnimating();
    bottomIndicator->setHidden(true);
    cursor.failed();
    errorView->setHidden(false);
    showToast(*this, message);
}

void HomeTalentViewController::stopLoading() {
    indicatorView->stopAnimating();
    indicatorView->setHidden(true);
    bottomIndicator->stopAnimating();
    bottomIndicator->setHidden(true);
    cursor.failed();
}

void HomeTalentViewController::didPullPastEnd(double overscroll) {
    if (overscroll < 32 || !cursor.totalPage() || *cursor.totalPage() < 2 || cursor.inFlight() ||
        cursor.nextPage() > *cursor.totalPage()) {
        return;
    }
    bottomIndicator->setHidden(false);
    bottomIndicator->startAnimating();
    requestSections();
}

void HomeTalentViewController::didSelectItem(std::size_t section, std::size_t row) {
    if (!dataCompetition || indexTab >= static_cast<std::int64_t>(dataCompetition->size()) ||
        !(*dataCompetition)[static_cast<std::size_t>(indexTab)].id ||
        section >= dataSectionCompetition.size()) {
        return;
    }
    const HomeTalentDescriptionModel& tapped = dataSectionCompetition[section];
    if (row >= tapped.videos.size()) {
        return;
    }
    const VideoTalentEntityModel& video = tapped.videos[row];
    AnalyticManager::shared().logZapContentClicked(
        std::to_string(video.author.userID), video.author.displayName, std::to_string(tapped.id), tapped.name,
        std::to_string(video.competition.competitionID), video.competition.title, "home");
    if (presenter) {
        presenter->openVideoFeed(tapped.videos, *(*dataCompetition)[static_cast<std::size_t>(indexTab)].id,
                                 tapped.id, static_cast<std::int64_t>(row), "home");
    }
}

void HomeTalentViewController::navigateToDetail(std::size_t section) {
    if (!dataCompetition || indexTab >= static_cast<std::int64_t>(dataCompetition->size()) ||
        section >= dataSectionCompetition.size()) {
        return;
    }
    AnalyticManager::shared().logZapTabSubcategoryClicked(dataSectionCompetition[section].name);
    if (presenter && presenter->router) {
        presenter->router->pushHomeDetail((*dataCompetition)[static_cast<std::size_t>(indexTab)],
                                          dataSectionCompetition[section]);
    }
}

void HomeTalentViewController::adViewDidReceiveAd(platform::DFPBannerView&) {
    std::printf("adViewDidReceiveAd\n");
    platform::WeakRef<HomeTalentViewController> self = this;
    platform::RunLoop::main().async([self] {
        if (auto* home = self.get()) {
            home->isDidReceivedAds = true;
            home->reloadGrid();
        }
    });
}

void HomeTalentViewController::adViewDidFailToReceiveAdWithError(platform::DFPBannerView&,
                                                                 const platform::GADRequestError& error) {
    std::printf("adView:didFailToReceiveAdWithError: %s\n", error.localizedDescription.c_str());
}

void HomeTalentViewController::reloadGrid() {
    for (const auto& part : std::vector(gridView->subviews())) {
        part->removeFromSuperview();
    }
    const double width = gridView->bounds().size.width;
    const double half = (width - kSpacing) / 2;
    double y = 0;
    for (std::size_t section = 0; section < dataSectionCompetition.size(); ++section) {
        const auto& entry = dataSectionCompetition[section];
        auto header = makeHeader(entry.name, section, y, width);
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addAction([this, section](platform::UIGestureRecognizer&) { navigateToDetail(section); });
        header->setUserInteractionEnabled(true);
        header->addGestureRecognizer(tap);
        gridView->addSubview(header);
        y += kHeaderHeight;
        std::size_t column = 0;
        for (std::size_t row = 0; row < entry.videos.size(); ++row) {
            const auto& video = entry.videos[row];
            if (video.author.displayName == "ads") {
                if (!isDidReceivedAds) {
                    continue; // a banner slot stays 0 x 0 until a banner has an ad
                }
                y += column == 1 ? kTileHeight + kLineSpacing : 0;
                column = 0;
                auto slot =
                    std::make_shared<HomeCollectionViewCell>(platform::CGRect{0, y, width, kBannerHeight});
                slot->configureSlot("ads");
                auto& banner = section % 2 == 1 ? adsBannerContentViewOdd : adsBannerContentView;
                banner->setFrame({(width - 320) / 2, 0, 320, kBannerHeight});
                slot->viewBannerAds->addSubview(banner);
                gridView->addSubview(slot);
                y += kBannerHeight + kLineSpacing;
                continue;
            }
            auto cell = std::make_shared<HomeCollectionViewCell>(
                platform::CGRect{column == 0 ? 0 : half + kSpacing, y, half, kTileHeight});
            cell->setAccessibilityIdentifier("home.video." + std::to_string(section) + "." +
                                             std::to_string(row));
            cell->setVideos(video);
            cell->configureSlot(video.author.displayName);
            auto tap = std::make_shared<platform::UITapGestureRecognizer>();
            tap->addAction(
                [this, section, row](platform::UIGestureRecognizer&) { didSelectItem(section, row); });
            cell->addGestureRecognizer(tap);
            gridView->addSubview(cell);
            if (column == 1) {
                y += kTileHeight + kLineSpacing;
            }
            column = 1 - column;
        }
        y += (column == 1 ? kTileHeight + kLineSpacing : 0) + 8;
    }
}

} // namespace orvo
