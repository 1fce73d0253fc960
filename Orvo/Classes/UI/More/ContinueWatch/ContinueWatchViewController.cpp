#include "Classes/UI/More/ContinueWatch/ContinueWatchViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchEvents.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchPresenter.hpp"
#include "Classes/UI/More/MorePresenter.hpp"
#include "Classes/UI/More/PersonalListActions.hpp"
#include "Classes/UI/More/PersonalListCard.hpp"
#include "Classes/UI/More/PersonalListFormat.hpp"
#include "Classes/UI/More/PersonalScreenAppearance.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <algorithm>

namespace orvo {

namespace {

constexpr std::int64_t kPageLength = 10;

} // namespace

ContinueWatchViewController::ContinueWatchViewController()
    : PersonalCardListScreen("ContinueWatchViewController", false, 20, 14) {}

ContinueWatchViewController::~ContinueWatchViewController() = default;

void ContinueWatchViewController::viewDidLoad() {
    PersonalCardListScreen::viewDidLoad();
    platform::AnalyticsService::shared().setScreenName("account/continue-watching",
                                                       std::string("continuewatchviewcontroller"));
    presenter = std::make_unique<ContinueWatchPresenter>(this);
    morePresenter = std::make_unique<MorePresenter>(this);
    morePresenter->getListWatch(paging.currentPage, kPageLength);
    if (!platform::UIImage::named("ic_trash")) {
        platform::UIImage::registerNamed("ic_trash", {22, 22});
    }
}

void ContinueWatchViewController::viewWillAppear(bool animated) {
    PersonalCardListScreen::viewWillAppear(animated);
    setupNavigationBar(*this, "Continue Watch", false, TypeAnalytic::continueWatching);
    showPersonalScreenChrome();
}

void ContinueWatchViewController::doClickBack() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void ContinueWatchViewController::startLoading() {
    paging.isRequesting = true;
    showLoading(*this, true);
}

void ContinueWatchViewController::finishLoading() {
    paging.isRequesting = false;
    showLoading(*this, false);
}

void ContinueWatchViewController::loadMoreIfNeeded() {
    if (paging.shouldLoadMore(remainingScroll())) {
        morePresenter->getListWatch(paging.currentPage, kPageLength);
    }
}

void ContinueWatchViewController::successGetListWatch(const ContinueWatchModel& model) {
    watchModel = model;
    paging.takePage(model.data);
    reloadList();
}

void ContinueWatchViewController::failedGetListWatch() {
    paging.isDone = true;
}

void ContinueWatchViewController::watchItemRemoved(std::int64_t contentId, const std::string& contentType,
                                                   std::size_t index) {
    if (!paging.rows) {
        return;
    }
    auto& rows = *paging.rows;
    const auto matches = [&](const ItemContinueWatchPageModel& item) {
        return item.contentId == contentId && item.contentType == contentType;
    };
    // The row the tap named when it still holds that item, else wherever the item is now.
    auto found = index < rows.size() && matches(rows[index])
                     ? rows.begin() + static_cast<std::ptrdiff_t>(index)
                     : std::find_if(rows.begin(), rows.end(), matches);
    if (found == rows.end()) {
        return;
    }
    rows.erase(found);
    reloadList();
}

int ContinueWatchViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(paging.count());
}

std::shared_ptr<platform::UITableViewCell>
ContinueWatchViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    auto cell = dequeueCard(table, indexPath);
    const auto* item = paging.at(static_cast<std::size_t>(indexPath.row()));
    if (!cell || item == nullptr) {
        return cell;
    }
    const std::optional<std::string> imagePath = watchModel && watchModel->meta
                                                     ? std::optional<std::string>(watchModel->meta->imagePath)
                                                     : std::nullopt;
    fillPersonalListCard(*cell, {personallist::pictureAddress(imagePath, widthScreen, item->landscapeImage),
                                 item->contentType, item->season, item->episode, item->contentTitle,
                                 personallist::watchedFraction(item->lastDuration, item->duration)});
    if (auto* trash = cell->addPlaylistButton.get()) {
        trash->setImage(platform::UIImage::named("ic_trash"));
        trash->setTag(indexPath.row());
        trash->addTarget(this, &ContinueWatchViewController::didClickDeleteWithSender,
                         platform::touchUpInside);
    }
    if (auto* share = cell->shareButton.get()) {
        share->setTag(indexPath.row());
        share->addTarget(this, &ContinueWatchViewController::shareActionWithSender, platform::touchUpInside);
    }
    return cell;
}

void ContinueWatchViewController::logContinueWatching(const ItemContinueWatchPageModel& item,
                                                      const std::string& eventName) {
    const std::string programId = std::to_string(item.programId);
    const std::string contentId = std::to_string(item.contentId);
    const std::string genre = item.genre.value_or("");
    const std::string none;
    AnalyticManager::shared().logContinueWatchingEvent(
        {programId, item.programTitle, item.contentType, contentId, item.contentTitle, none, genre},
        eventName);
}

void ContinueWatchViewController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    const auto* found = paging.at(static_cast<std::size_t>(indexPath.row()));
    if (found == nullptr) {
        return;
    }
    const ItemContinueWatchPageModel item = *found;
    pushPlayerDetail(*this, {item.contentId, item.contentTitle, item.contentType, item.programId,
                             TypeAnalytic::continueWatching, item});
    logContinueWatching(item, "continue_watching_content_clicked");
    logAccountContinueWatchingOpened(item);
}

void ContinueWatchViewController::didClickDeleteWithSender(platform::UIButton* sender) {
    if (sender == nullptr || paging.count() == 0 || sender->tag() < 0) {
        return;
    }
    const auto index = std::min(static_cast<std::size_t>(sender->tag()), paging.count() - 1);
    const ItemContinueWatchPageModel item = *paging.at(index);
    presenter->deleteListWatch(item.contentId, item.contentType, index);
    logContinueWatching(item, "continue_watching_delete_clicked");
    const auto orNA = [](const std::optional<std::string>& text) { return text.value_or("N/A"); };
    AnalyticManager::shared().logAccountContinueWatchingRemoveContinueWatchingClicked(
        item.contentType, std::to_string(item.contentId), item.contentTitle, item.programTitle, "N/A",
        orNA(item.portraitImage), orNA(item.landscapeImage), personallist::decimalOrZero(item.lastDuration),
        personallist::decimalOrZero(item.duration));
}

void ContinueWatchViewController::shareActionWithSender(platform::UIButton* sender) {
    if (sender == nullptr || paging.count() == 0 || sender->tag() < 0) {
        return;
    }
    const auto index = std::min(static_cast<std::size_t>(sender->tag()), paging.count() - 1);
    const ItemContinueWatchPageModel item = *paging.at(index);
    presentShareSheet(*this, item.shareLink);
    logContinueWatching(item, "continue_watching_share_clicked");
    AnalyticManager::shared().logAccountContinueWatchingShareClicked(
        std::to_string(item.programId), item.programTitle, item.contentTitle, item.contentType,
        std::to_string(item.contentId));
}

} // namespace orvo
