/*
 * Connects the card list screen to its presenter. Table callbacks, scrolling and button taps are
 * turned into row numbers or sort names and passed on; the presenter answers by calling the view
 * methods, and the table then reads its rows back from the presenter's state. No rows are stored
 * here, so row lookups go through itemAt(). Handlers copy the item before they act on it, and
 * report the action to analytics afterwards.
 */
#include "Classes/UI/More/MyListDetail/MyListDetailViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailPresenter.hpp"
#include "Classes/UI/More/PersonalListActions.hpp"
#include "Classes/UI/More/PersonalListCard.hpp"
#include "Classes/UI/More/PersonalListFormat.hpp"
#include "ScreenKit/Base/StatusBarBackdrop.hpp"

#include <utility>

namespace orvo {

MyListDetailViewController::MyListDetailViewController(MyListDetailInput input, MyListViewProtocol* myList)
    : PersonalCardListScreen("MyListDetailViewController", true, 27, 20),
      presenter_(std::make_unique<MyListDetailPresenter>(this)) {
    // The input is handed over here, before the view loads, because viewDidLoad starts the first
    // request with its programme id.
    presenter_->open(std::move(input), myList);
}

// Defined here and not in the header, where the presenter is only forward-declared: unique_ptr
// needs the complete type to delete it.
MyListDetailViewController::~MyListDetailViewController() = default;

void MyListDetailViewController::viewDidLoad() {
    // The base goes first: it creates the spinner and wires the table, and the presenter starts
    // the spinner as soon as it is told the view has loaded.
    PersonalCardListScreen::viewDidLoad();
    presenter_->viewLoaded();
}

void MyListDetailViewController::viewWillAppear(bool animated) {
    PersonalCardListScreen::viewWillAppear(animated);
    if (auto* header = titleHeader.get()) {
        header->setText(presenter_->state().input.title);
    }
    showStatusBarBackdropWithoutPillars();
    setupNavigationBar(*this, "My List", false, TypeAnalytic::other);
}

void MyListDetailViewController::startLoading() {
    showSpinner(true);
}

void MyListDetailViewController::finishLoading() {
    showSpinner(false);
}

// Called by the base when a drag, deceleration or scroll animation reaches one of its check
// points; the presenter decides whether a page is due.
void MyListDetailViewController::loadMoreIfNeeded() {
    presenter_->scrolled(remainingScroll());
}

void MyListDetailViewController::sortMenuOpened() {
    AnalyticManager::shared().logAccountMylistFilterClicked();
}

void MyListDetailViewController::sortChosen(const std::string& item) {
    presenter_->sortChosen(item);
    // Has to split the names as the presenter does: "A-Z" is ascending, anything else is latest
    // first.
    if (item == "A-Z") {
        AnalyticManager::shared().logAccountMylistFilterAscClicked();
    } else {
        AnalyticManager::shared().logAccountMylistFilterLatestPostClicked();
    }
}

int MyListDetailViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(presenter_->state().paging.count());
}

std::shared_ptr<platform::UITableViewCell>
MyListDetailViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    // Null when the row is past the end of the list; the card is then left without the bookmarked
    // look set below.
    const auto* item = itemAt(static_cast<std::size_t>(indexPath.row()));
    auto cell = filledCard(table, indexPath, item, presenter_->state().imagePath, *this,
                           &MyListDetailViewController::didClickAddPlaylistWithSender,
                           &MyListDetailViewController::shareActionWithSender);
    if (cell && item != nullptr) {
        // Rows here are already on the list, so the card shows them as bookmarked, and its
        // playlist button removes the item instead of adding it.
        cell->showBookmarked();
        cell->contentView()->setBackgroundColor(platform::UIColor::rgb255(0x3B, 0x3B, 0x3B));
    }
    return cell;
}

void MyListDetailViewController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    const auto* found = itemAt(static_cast<std::size_t>(indexPath.row()));
    if (found == nullptr) {
        return;
    }
    // A copy, because found points into the presenter's rows, which a new page or a reload may
    // replace while the player is being opened.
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

const MyListDetailDataModel* MyListDetailViewController::itemAt(std::size_t row) const {
    return presenter_->state().paging.at(row);
}

// Turns a card button into its item by way of the tag: tag 3 is row 3. A null sender or a negative
// tag gives null; the sign is tested before the cast, which would turn -1 into a huge index.
const MyListDetailDataModel*
MyListDetailViewController::itemForSender(const platform::UIButton* sender) const {
    return sender != nullptr && sender->tag() >= 0 ? itemAt(static_cast<std::size_t>(sender->tag()))
                                                   : nullptr;
}

void MyListDetailViewController::didClickAddPlaylistWithSender(platform::UIButton* sender) {
    const auto* found = itemForSender(sender);
    if (found == nullptr) {
        return;
    }
    // Copied before removeTapped, since the analytics call below still needs the item after the
    // removal has started and the rows may have changed.
    const MyListDetailDataModel item = *found;
    presenter_->removeTapped(static_cast<std::size_t>(sender->tag()));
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
    // shareLink is optional and is passed on as it is, even when absent.
    presentShareSheet(*this, item.shareLink);
    AnalyticManager::shared().logAccountMylistShareClicked(std::to_string(item.programId), item.programTitle,
                                                           item.contentTitle, item.contentType,
                                                           std::to_string(item.contentId));
}

} // namespace orvo
