/*
 * Shows the rows held in ContinueWatchPresenter's state and turns taps on them into removals,
 * sharing, playback and analytics events. The presenter is created in viewDidLoad and reports back
 * through the ContinueWatchView calls; the table then reads its rows straight from the presenter's
 * state, so the page keeps no copy of the list. A tapped card button is resolved to an item
 * through its tag, while a selected row uses its index path. In each handler the item is copied
 * before anything else is called, because the rows may change while the handler runs.
 */
#include "Classes/UI/More/ContinueWatch/ContinueWatchViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchEvents.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchPresenter.hpp"
#include "Classes/UI/More/PersonalListActions.hpp"
#include "Classes/UI/More/PersonalListCard.hpp"
#include "Classes/UI/More/PersonalListFormat.hpp"
#include "ScreenKit/Base/StatusBarBackdrop.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <algorithm>

namespace orvo {

ContinueWatchViewController::ContinueWatchViewController()
    : PersonalCardListScreen("ContinueWatchViewController", false, 20, 14) {}

// Defined here, where ContinueWatchPresenter is a complete type; the header only forward-declares
// it, and unique_ptr needs the full type to delete it.
ContinueWatchViewController::~ContinueWatchViewController() = default;

// The base class sets up first, while presenter_ is still null. The methods that can be reached
// that early, numberOfRows and loadMoreIfNeeded, test for this. presenter_ is assigned before
// viewLoaded runs, so a callback made during that call already finds it.
void ContinueWatchViewController::viewDidLoad() {
    PersonalCardListScreen::viewDidLoad();
    platform::AnalyticsService::shared().setScreenName("account/continue-watching",
                                                       std::string("continuewatchviewcontroller"));
    presenter_ = std::make_unique<ContinueWatchPresenter>(this);
    presenter_->viewLoaded();
    // Registers the icon only when the name is not taken, so opening the screen again does not
    // register it twice.
    if (!platform::UIImage::named("ic_trash")) {
        platform::UIImage::registerNamed("ic_trash", {22, 22});
    }
}

void ContinueWatchViewController::viewWillAppear(bool animated) {
    PersonalCardListScreen::viewWillAppear(animated);
    setupNavigationBar(*this, "Continue Watch", false, TypeAnalytic::continueWatching);
    showStatusBarBackdropWithoutPillars();
}

void ContinueWatchViewController::doClickBack() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void ContinueWatchViewController::startLoading() {
    showLoading(*this, true);
}

void ContinueWatchViewController::finishLoading() {
    showLoading(*this, false);
}

// Passes on only the distance left to the end; whether another page is requested is the
// presenter's decision, so calling this repeatedly during one scroll is fine.
void ContinueWatchViewController::loadMoreIfNeeded() {
    if (presenter_) {
        presenter_->scrolled(remainingScroll());
    }
}

// Gives 0 until the presenter exists. cellForRow and didSelectRow use presenter_ without a check
// and depend on this: with no rows, the table has no index path to ask about.
int ContinueWatchViewController::numberOfRows(platform::UITableView&, int) {
    return presenter_ ? static_cast<int>(presenter_->state().paging.count()) : 0;
}

std::shared_ptr<platform::UITableViewCell>
ContinueWatchViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    // The pointer refers to a row in the presenter's state and is used only within this call; it
    // may be null, which the icon step below tests for.
    const auto* item = presenter_->state().paging.at(static_cast<std::size_t>(indexPath.row()));
    auto cell = filledCard(table, indexPath, item, presenter_->state().imagePath, *this,
                           &ContinueWatchViewController::didClickDeleteWithSender,
                           &ContinueWatchViewController::shareActionWithSender);
    if (cell && item != nullptr) {
        // The shared card's addPlaylistButton serves as the delete button on this screen, so it
        // gets the trash icon here, after filledCard has received the delete and share handlers.
        if (auto* trash = cell->addPlaylistButton.get()) {
            trash->setImage(platform::UIImage::named("ic_trash"));
        }
    }
    return cell;
}

// Both ids are turned into decimal text, and the values are passed by position, so their order has
// to match the event's fields. The tap handlers share this method and differ only in eventName.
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
    const auto* found = presenter_->state().paging.at(static_cast<std::size_t>(indexPath.row()));
    if (found == nullptr) {
        return;
    }
    // A copy, not the pointer: the push and the logging that follow must not depend on the row
    // staying where it is in the presenter's list.
    const ItemContinueWatchPageModel item = *found;
    pushPlayerDetail(*this, {item.contentId, item.contentTitle, item.contentType, item.programId,
                             TypeAnalytic::continueWatching, item});
    logContinueWatching(item, "continue_watching_content_clicked");
    logAccountContinueWatchingOpened(item);
}

const ItemContinueWatchPageModel* ContinueWatchViewController::itemForSender(const platform::UIButton* sender,
                                                                             std::size_t& row) const {
    const auto& paging = presenter_->state().paging;
    // The order of these guards matters for the next step: with an empty list count() - 1 would
    // wrap around to a huge unsigned number, and a negative tag would do the same in the cast.
    if (sender == nullptr || paging.count() == 0 || sender->tag() < 0) {
        return nullptr;
    }
    // A card may carry a tag from before the list got shorter, so it is capped at the last row:
    // with 3 rows, tag 5 gives row 2 and tag 1 stays 1. The capped value is also handed back
    // through row, so the caller acts on the same row as the returned item.
    row = std::min(static_cast<std::size_t>(sender->tag()), paging.count() - 1);
    return paging.at(row);
}

void ContinueWatchViewController::didClickDeleteWithSender(platform::UIButton* sender) {
    std::size_t row = 0;
    const auto* found = itemForSender(sender, row);
    if (found == nullptr) {
        return;
    }
    // Copied before removeTapped, since found points into the list that the removal changes; the
    // events below still need the item's values.
    const ItemContinueWatchPageModel item = *found;
    presenter_->removeTapped(row);
    logContinueWatching(item, "continue_watching_delete_clicked");
    AnalyticManager::shared().logAccountContinueWatchingRemoveContinueWatchingClicked(
        item.contentType, std::to_string(item.contentId), item.contentTitle, item.programTitle, "N/A",
        eventValue(item.portraitImage), eventValue(item.landscapeImage),
        personallist::decimalOrZero(item.lastDuration), personallist::decimalOrZero(item.duration));
}

void ContinueWatchViewController::shareActionWithSender(platform::UIButton* sender) {
    std::size_t row = 0;
    const auto* found = itemForSender(sender, row);
    if (found == nullptr) {
        return;
    }
    const ItemContinueWatchPageModel item = *found;
    presentShareSheet(*this, item.shareLink);
    logContinueWatching(item, "continue_watching_share_clicked");
    AnalyticManager::shared().logAccountContinueWatchingShareClicked(
        std::to_string(item.programId), item.programTitle, item.contentTitle, item.contentType,
        std::to_string(item.contentId));
}

} // namespace orvo
