#include "Classes/UI/More/MyListDetail/MyListDetailViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/More/History/HistoryPresenter.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailPresenter.hpp"
#include "Classes/UI/More/PersonalListActions.hpp"
#include "Classes/UI/More/PersonalListCard.hpp"
#include "Classes/UI/More/PersonalListFormat.hpp"
#include "Classes/UI/More/PersonalScreenAppearance.hpp"

namespace orvo {

namespace {

constexpr std::int64_t kDetailPageLength = 10;

} // namespace

MyListDetailViewController::MyListDetailViewController()
    : PersonalCardListScreen("MyListDetailViewController", true, 27, 20) {}

MyListDetailViewController::~MyListDetailViewController() = default;

void MyListDetailViewController::viewDidLoad() {
    PersonalCardListScreen::viewDidLoad();
    presenter = std::make_unique<MyListDetailPresenter>(this);
    historyPresenter = std::make_unique<HistoryPresenter>(this);
    presenter->getListBookmarkIdByPage(id.value_or(0), paging.currentPage, kDetailPageLength);
}

void MyListDetailViewController::viewWillAppear(bool animated) {
    PersonalCardListScreen::viewWillAppear(animated);
    if (auto* header = titleHeader.get()) {
        header->setText(titleHeaderString.value_or(""));
    }
    showPersonalScreenChrome();
    setupNavigationBar(*this, "My List", false, TypeAnalytic::other);
}

void MyListDetailViewController::startLoading() {
    paging.isRequesting = true;
    showSpinner(true);
}

void MyListDetailViewController::finishLoading() {
    paging.isRequesting = false;
    showSpinner(false);
}

void MyListDetailViewController::showBookmarkDetail(const MyListDetailModel& model) {
    myListDetailModel = model;
    totalPage = model.meta ? model.meta->pagination.totalPage : 1;
    paging.takePage(model.data);
    reloadList();
}

void MyListDetailViewController::showBookmarkDetailEmpty(const MyListDetailModel& model) {
    myListDetailModel = model;
    paging.rows = model.data;
    paging.isMoreDataAvailable = false;
    reloadList();
    showEmptyDataSet();
}

void MyListDetailViewController::bookmarkDetailFailed() {
    showEmptyDataSet();
}

void MyListDetailViewController::historyFailed() {
    showEmptyDataSet();
}

// After a removal the list starts again from its first page, so each item shows once.
void MyListDetailViewController::bookmarkRemoved(const HistoryModel&) {
    if (auto* myList = delegate.get()) {
        myList->refreshMyList();
    }
    paging.restart();
    presenter->getListBookmarkById(id.value_or(0));
}

void MyListDetailViewController::loadMoreIfNeeded() {
    if (!paging.shouldLoadMore(remainingScroll())) {
        return;
    }
    const std::int64_t programme = id.value_or(0);
    if (isOrder == "ASC") {
        presenter->getListBookmarkByOrder(programme, paging.currentPage, kDetailPageLength, "ASC", "title");
    } else if (isOrder == "date") {
        presenter->getListBookmarkByLatest(programme, paging.currentPage, kDetailPageLength, "date");
    } else if (totalPage >= paging.currentPage) {
        presenter->getListBookmarkIdByPage(programme, paging.currentPage, kDetailPageLength);
    }
}

void MyListDetailViewController::sortMenuOpened() {
    AnalyticManager::shared().logAccountMylistFilterClicked();
}

void MyListDetailViewController::sortChosen(const std::string& item) {
    paging.restart();
    const std::int64_t programme = id.value_or(0);
    if (item == "A-Z") {
        isOrder = "ASC";
        presenter->getListBookmarkByOrder(programme, 1, kDetailPageLength, "ASC", "title");
        AnalyticManager::shared().logAccountMylistFilterAscClicked();
    } else {
        isOrder = "date";
        presenter->getListBookmarkByLatest(programme, 1, kDetailPageLength, "date");
        AnalyticManager::shared().logAccountMylistFilterLatestPostClicked();
    }
}

int MyListDetailViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(paging.count());
}

std::shared_ptr<platform::UITableViewCell>
MyListDetailViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    auto cell = dequeueCard(table, indexPath);
    const auto* item = paging.at(static_cast<std::size_t>(indexPath.row()));
    if (!cell || item == nullptr) {
        return cell;
    }
    const std::optional<std::string> imagePath =
        myListDetailModel && myListDetailModel->meta ? myListDetailModel->meta->imagePath : std::nullopt;
    fillPersonalListCard(*cell, {personallist::pictureAddress(imagePath, widthScreen, item->landscapeImage),
                                 item->contentType, item->season, item->episode, item->contentTitle,
                                 personallist::watchedFraction(item->lastDuration, item->duration)});
    cell->showBookmarked();
    if (auto* remove = cell->addPlaylistButton.get()) {
        remove->setTag(indexPath.row());
        remove->addTarget(this, &MyListDetailViewController::didClickAddPlaylistWithSender,
                          platform::touchUpInside);
    }
    if (auto* share = cell->shareButton.get()) {
        share->setTag(indexPath.row());
        share->addTarget(this, &MyListDetailViewController::shareActionWithSender, platform::touchUpInside);
    }
    cell->contentView()->setBackgroundColor(platform::UIColor::rgb255(0x3B, 0x3B, 0x3B));
    return cell;
}

void MyListDetailViewController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    const auto* found = paging.at(static_cast<std::size_t>(indexPath.row()));
    if (found == nullptr) {
        return;
    }
    const MyListDetailDataModel item = *found;
    pushPlayerDetail(*this, {item.contentId, item.contentTitle, item.contentType, item.programId,
                             TypeAnalytic::mytList, item});
    auto& analytics = AnalyticManager::shared();
    const std::string programId = std::to_string(item.programId);
    const std::string contentId = std::to_string(item.contentId);
    analytics.logAccountMylistContentClicked(programId, item.programTitle, item.contentTitle,
                                             item.contentType, contentId);
    analytics.logAccountMylistContentPlay(item.contentType, contentId, item.contentTitle, item.programTitle,
                                          "N/A", item.portraitImage, item.landscapeImage,
                                          personallist::decimalOrZero(item.lastDuration),
                                          personallist::decimalOrZero(item.duration));
}

const MyListDetailDataModel*
MyListDetailViewController::itemForSender(const platform::UIButton* sender) const {
    return sender != nullptr && sender->tag() >= 0 ? paging.at(static_cast<std::size_t>(sender->tag()))
                                                   : nullptr;
}

void MyListDetailViewController::didClickAddPlaylistWithSender(platform::UIButton* sender) {
    const auto* found = itemForSender(sender);
    if (found == nullptr) {
        return;
    }
    const MyListDetailDataModel item = *found;
    historyPresenter->removeBookmarkPage(item.contentId, item.contentType);
    AnalyticManager::shared().logAccountMylistRemoveMylistClicked(
        item.contentType, std::to_string(item.contentId), item.contentTitle, item.programTitle, "N/A",
        item.portraitImage, item.landscapeImage, personallist::decimalOrZero(item.lastDuration),
        personallist::decimalOrZero(item.duration));
}

void MyListDetailViewController::shareActionWithSender(platform::UIButton* sender) {
    const auto* found = itemForSender(sender);
    if (found == nullptr) {
        return;
    }
    const MyListDetailDataModel item = *found;
    presentShareSheet(*this, item.shareLink);
    AnalyticManager::shared().logAccountMylistShareClicked(std::to_string(item.programId), item.programTitle,
                                                           item.contentTitle, item.contentType,
                                                           std::to_string(item.contentId));
}

} // namespace orvo
