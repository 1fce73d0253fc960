/*
 * Connects the watch-history page to its presenter: taps, scrolls and sort choices go to the
 * presenter, and the table's cells are filled from the presenter's state. The page stores no rows
 * itself; itemAt() looks them up by row index, and the card buttons find theirs through the
 * sender's tag. viewDidLoad() has to run before anything else is useful, because it makes both the
 * presenter and the menu button that viewWillAppear() puts in the bar. Opening a card, sorting,
 * clearing, bookmarking and sharing are also logged for analytics.
 */
#include "Classes/UI/More/History/HistoryViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/More/History/HistoryPresenter.hpp"
#include "Classes/UI/More/PersonalListActions.hpp"
#include "Classes/UI/More/PersonalListCard.hpp"
#include "Classes/UI/More/PersonalListFormat.hpp"
#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

HistoryViewController::HistoryViewController()
    : PersonalCardListScreen("HistoryViewController", true, 20, 14) {}

// Defaulted here and not in the header, which only forward-declares HistoryPresenter: deleting
// through the unique_ptr needs the complete type, and this source includes it.
HistoryViewController::~HistoryViewController() = default;

void HistoryViewController::viewDidLoad() {
    PersonalCardListScreen::viewDidLoad();
    platform::AnalyticsService::shared().setScreenName("account/history",
                                                       std::string("historyviewcontroller"));
    // Up to this line numberOfRows() answers 0 and itemAt() answers nullptr, so the table can be
    // asked for rows before the presenter exists.
    presenter_ = std::make_unique<HistoryPresenter>(this);
    presenter_->viewLoaded();
    setupMenuButton();
}

void HistoryViewController::setupMenuButton() {
    // Registers a 20 by 20 image under this name only when none is found, so that the lookup for
    // setImage() below has something to find.
    if (!platform::UIImage::named("ic_dot")) {
        platform::UIImage::registerNamed("ic_dot", {20, 20});
    }
    menuButton_ = std::make_shared<platform::UIButton>();
    menuButton_->setFrame({0, 0, 20, 20});
    menuButton_->setImage(platform::UIImage::named("ic_dot"));
    menuButton_->setAccessibilityIdentifier("history.menu");
    // The button is owned by this screen and holds the action, so the action refers back weakly; a
    // tap that arrives after the screen is gone does nothing.
    menuButton_->addAction(platform::touchUpInside, [self = platform::WeakRef<HistoryViewController>(this)](
                                                        platform::UIControl& sender) {
        if (auto* screen = self.get()) {
            screen->showMenu(&sender);
        }
    });
    navigationItem().setRightBarButtonItems({std::make_shared<platform::UIBarButtonItem>(menuButton_)});
}

void HistoryViewController::viewWillAppear(bool animated) {
    PersonalCardListScreen::viewWillAppear(animated);
    setupNavigationBar(*this, "History", false, TypeAnalytic::history);
    // Set again after setupNavigationBar(), so that the dot button is the last thing put on the
    // right side whatever the shared setup placed there. The same button goes into a new bar item
    // at each appearance.
    navigationItem().setRightBarButtonItems({std::make_shared<platform::UIBarButtonItem>(menuButton_)});
}

void HistoryViewController::doClickBack() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void HistoryViewController::startLoading() {
    showSpinner(true);
}

void HistoryViewController::finishLoading() {
    showSpinner(false);
}

// Only measures the distance to the end; whether a page is requested is the presenter's decision.
// The check covers scroll events from before viewDidLoad() has made the presenter.
void HistoryViewController::loadMoreIfNeeded() {
    if (presenter_) {
        presenter_->scrolled(remainingScroll());
    }
}

void HistoryViewController::sortMenuOpened() {
    AnalyticManager::shared().logAccountHistoryFilterClicked();
}

// Needs the presenter, so it may run only after viewDidLoad(). An entry other than "A-Z" is logged
// as the latest-first choice, matching how the presenter reads it.
void HistoryViewController::sortChosen(const std::string& item) {
    presenter_->sortChosen(item);
    if (item == "A-Z") {
        AnalyticManager::shared().logAccountHistoryFilterAscClicked();
    } else {
        AnalyticManager::shared().logAccountHistoryFilterLatestPostClicked();
    }
}

void HistoryViewController::showMenu(platform::UIView* anchor) {
    if (anchor == nullptr) {
        return;
    }
    dropDown.dataSource = {"Clear History"};
    dropDown.backgroundColor = palette::borderGrey;
    dropDown.anchorView = anchor;
    // Moves the menu 100 points left of the anchor and down by the anchor's height, so it opens
    // below the button: the 20-point dot button gives {-100, 20}.
    dropDown.bottomOffset = {-100, anchor->frame().size.height};
    dropDown.selectionAction =
        [self = platform::WeakRef<HistoryViewController>(this)](std::size_t, const std::string& item) {
            // The menu keeps this closure after showMenu() returns, so the screen is looked up
            // again when an entry is picked and may be gone by then.
            auto* screen = self.get();
            if (screen == nullptr) {
                return;
            }
            if (item == "Clear History") {
                AnalyticManager::shared().logAccountHistoryClearHistoryClicked("N/A", "N/A", "N/A", "N/A");
                screen->presenter_->clearTapped();
            }
        };
    dropDown.show();
}

// Counts the rows gathered over all pages so far: ten from page 1 and four from page 2 give 14. A
// history without a list counts as 0.
int HistoryViewController::numberOfRows(platform::UITableView&, int) {
    return presenter_ ? static_cast<int>(presenter_->state().paging.count()) : 0;
}

std::shared_ptr<platform::UITableViewCell> HistoryViewController::cellForRow(platform::UITableView& table,
                                                                             platform::IndexPath indexPath) {
    // May be nullptr when the row lies outside the current rows. The presenter itself is used
    // unchecked below, which holds because numberOfRows() reports no rows without one.
    const auto* item = itemAt(static_cast<std::size_t>(indexPath.row()));
    auto cell = filledCard(table, indexPath, item, presenter_->state().imagePath, *this,
                           &HistoryViewController::didClickAddPlaylist, &HistoryViewController::shareAction);
    if (cell && item != nullptr) {
        // Only 0 means off the list; 1 or another nonzero value draws the card as bookmarked.
        if (item->isBookmark == 0) {
            cell->showNotBookmarked();
        } else {
            cell->showBookmarked();
        }
    }
    return cell;
}

void HistoryViewController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    const auto* found = itemAt(static_cast<std::size_t>(indexPath.row()));
    if (found == nullptr) {
        return;
    }
    // Copied because the pointer leads into the presenter's rows: a page that arrives can replace
    // or reallocate that vector, while the logging below still needs the values after the player
    // is pushed.
    const HistoryListModel item = *found;
    pushPlayerDetail(*this, {item.contentId, item.contentTitle, item.contentType, item.programId,
                             TypeAnalytic::history, item});
    auto& analytics = AnalyticManager::shared();
    const std::string programId = std::to_string(item.programId);
    const std::string contentId = std::to_string(item.contentId);
    analytics.logAccountHistoryContentClicked(programId, item.programTitle, item.contentTitle,
                                              item.contentType, contentId);
    analytics.logAccountHistoryContentPlay(item.contentType, contentId, item.contentTitle, item.programTitle,
                                           "N/A", item.portraitImage, item.landscapeImage,
                                           personallist::decimalOrZero(item.lastDuration),
                                           personallist::decimalOrZero(item.duration));
}

// The pointer stays valid only until the rows change, so callers that go on to trigger other work
// copy the item first.
const HistoryListModel* HistoryViewController::itemAt(std::size_t row) const {
    return presenter_ ? presenter_->state().paging.at(row) : nullptr;
}

// The tag is the row index. A missing sender or a negative tag gives nullptr before the cast to an
// unsigned index; a tag past the last row gives nullptr from the paging.
const HistoryListModel* HistoryViewController::itemForSender(const platform::UIButton* sender) const {
    return sender != nullptr && sender->tag() >= 0 ? itemAt(static_cast<std::size_t>(sender->tag()))
                                                   : nullptr;
}

void HistoryViewController::didClickAddPlaylist(platform::UIButton* sender) {
    const auto* found = itemForSender(sender);
    if (found == nullptr) {
        return;
    }
    // Copied before bookmarkTapped(), which starts a bookmark change followed by a reload of the
    // rows; the log then describes the item that was tapped.
    const HistoryListModel item = *found;
    presenter_->bookmarkTapped(static_cast<std::size_t>(sender->tag()));
    AnalyticManager::shared().logAccountHistoryAddMylistClicked(
        std::to_string(item.programId), item.programTitle, item.contentTitle, std::to_string(item.contentId),
        item.contentType);
}

void HistoryViewController::shareAction(platform::UIButton* sender) {
    const auto* found = itemForSender(sender);
    if (found == nullptr) {
        return;
    }
    const HistoryListModel item = *found;
    // The share is logged only when the sheet was presented; a false result ends the action here.
    if (!presentShareSheet(*this, item.shareLink)) {
        return;
    }
    AnalyticManager::shared().logAccountHistoryShareClicked(std::to_string(item.programId), item.programTitle,
                                                            item.contentTitle, item.contentType,
                                                            std::to_string(item.contentId));
}

} // namespace orvo
