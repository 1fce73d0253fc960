/*
 * Shows the episodes, extras or clips of a programme or a search as a table of cards, and turns
 * taps into calls on the owner and three helpers. content_ supplies the items, paging state and
 * chosen season, bookmarks_ draws and toggles the bookmark button, and events_ is told what the
 * user did. Row numbers tie these together: index currentCount() is the extra row below the cards,
 * and buttons carry their row as a tag so that an action can find its item. The helpers are built
 * in the constructor but started in viewDidLoad, once the table exists.
 */
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/PresentSeasonPicker.hpp"
#include "Classes/CustomView/LibraryAlturaCell.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/CustomView/ShowMoreCell.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListBookmarks.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListContent.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListEvents.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Helpers/ShareHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/LocalizedString.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

#include <utility>

namespace orvo {

using namespace platform;

namespace {

// Added to the measured height before the owner hears of it: rows and header of 500 plus the
// bottom inset of 20 are reported as 580.
constexpr double kHeightMargin = 60;
constexpr const char* kSectionHeaderId = "SeasonSectionView";
constexpr const char* kCellId = "RectangleMediumCardCell";
constexpr const char* kCellMoreId = "ShowMoreCell";
constexpr const char* kCellLibraryAltura = "LibraryAlturaCell";
constexpr const char* kLoadingCellId = "LoadingTableViewCell";

std::string localized(const std::string& text) {
    return localizedString(Bundle::main(), text, text);
}

constexpr const char* kAlturaPageSetting = "alturaPageUrl";

} // namespace

RectangleMediumViewController::RectangleMediumViewController(CardListOpening opening)
    : UIViewController("RectangleMediumViewController"), opening_(std::move(opening)) {
    // The nibs have to be registered before the view loads, because setUpTableView looks them up
    // by name.
    registerPlainScreenNib(nibName());
    registerRectangleMediumCardCellNib();
    registerShowMoreCellNib();
    registerLibraryAlturaCellNib();
    registerSeasonSectionViewNib();
    // The loading cell's nib serves as the sign that the state views are registered, so a later
    // list does not register them again.
    if (!UINib::exists("LoadingTableViewCell")) {
        registerStateViewNibs();
    }
    content_ = std::make_shared<CardListContent>(this);
    bookmarks_ = std::make_shared<CardListBookmarks>(this);
    events_ = std::make_unique<CardListEvents>(this);
}

// Defined here rather than in the class because deleting the object behind the events_ unique_ptr
// needs the complete CardListEvents type.
RectangleMediumViewController::~RectangleMediumViewController() = default;

// Built anew on each call; the delegate in it is read from opening_ at that moment and may be
// null.
CardListContext RectangleMediumViewController::context() const {
    return {opening_.programId, opening_.programTitle, opening_.typeAnalytic,
            opening_.typeCell,  opening_.typePage,     opening_.delegate.get()};
}

const CardListState& RectangleMediumViewController::state() const {
    return content_->state();
}

void RectangleMediumViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // A plain table keeps its section header pinned while the rows scroll, whereas in a grouped
    // one, used for search, the header scrolls away with them.
    const auto style =
        opening_.typePage == TypePage::search ? UITableViewStyle::grouped : UITableViewStyle::plain;
    tableView_ = std::make_shared<UITableView>(view()->bounds(), style);
    tableView_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight);
    tableView_->setAccessibilityIdentifier("cardList.table");
    view()->setBackgroundColor(opening_.backgroundColor);
    view()->addSubview(tableView_);
    setUpTableView();

    // Each helper is handed the other before askFirst runs, and the table is already set up, so a
    // redraw they ask for has something to act on.
    bookmarks_->start(*content_);
    content_->start(*bookmarks_);
    bookmarks_->askFirst();
}

void RectangleMediumViewController::setUpTableView() {
    auto& table = *tableView_;
    // The bottom inset of 20 is also counted by measureContentHeight, so changing it changes the
    // height the owner receives.
    table.setContentInset({0, 0, 20, 0});
    // Each name serves both as the nib's name and as the reuse identifier, so the two must stay
    // equal.
    for (const char* cell : {kCellId, kCellMoreId, kCellLibraryAltura, kLoadingCellId}) {
        table.registerNib(UINib(cell), cell);
    }
    table.setRowHeight(UITableView::automaticDimension);
    table.setSeparatorStyle(UITableViewCellSeparatorStyle::none);
    table.setBackgroundColor(opening_.backgroundColor);
    table.setScrollEnabled(opening_.isScrollEnabled);
    table.setDataSource(this);
    table.setDelegate(this);
    // One header view is kept for the life of the table and restyled on demand. If the nib's first
    // object is of another class, header_ is null and the header code skips its work.
    header_ =
        std::dynamic_pointer_cast<SeasonSectionView>(UINib(kSectionHeaderId).instantiate(nullptr).at(0));
}

void RectangleMediumViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // Repeats the last measured height to the owner on each appearance; 0 or less counts as
    // nothing measured yet.
    const double height = measuredHeight();
    auto* host = opening_.delegate.get();
    if (height > 0 && host) {
        host->updateContentHeight(height);
    }
}

const std::vector<DataEpisode>& RectangleMediumViewController::episodeData() const {
    return content_->episodeData();
}

const std::vector<DataExtras>& RectangleMediumViewController::extrasData() const {
    return content_->extrasData();
}

const std::vector<DataClip>& RectangleMediumViewController::clipData() const {
    return content_->clipData();
}

// Turns a button back into its item through the row stored in its tag. A missing button or
// negative tag gives no item, and itemAt may also give none, so callers must check the result.
std::optional<RectangleMediumItem> RectangleMediumViewController::itemOf(const UIButton* sender) const {
    if (!sender || sender->tag() < 0) {
        return std::nullopt;
    }
    return content_->itemAt(static_cast<std::size_t>(sender->tag()));
}

// ---- Rows and header

int RectangleMediumViewController::numberOfRows(UITableView&, int) {
    if (!opening_.typeCell || *opening_.typeCell == TypeCell::foto) {
        return 0;
    }
    // With 10 items and more to come there are 11 rows, the one at index 10 being the extra row;
    // once the last page is in, there are 10. An empty list that still expects items has a single
    // row.
    return static_cast<int>(content_->currentCount()) + (content_->currentLast() ? 0 : 1);
}

std::shared_ptr<UITableViewCell> RectangleMediumViewController::cellForRow(UITableView& tableView,
                                                                           IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    // The comparison must come before the card code, since index currentCount() has no item behind
    // it.
    if (row == content_->currentCount()) {
        return extraRow(tableView, indexPath.row());
    }
    auto cell = tableView.dequeueReusableCell(kCellId, indexPath);
    cell->contentView()->setBackgroundColor(opening_.backgroundColor);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::none);
    if (auto* card = dynamic_cast<RectangleMediumCardCell*>(cell.get())) {
        configureCard(*card, row);
    }
    return cell;
}

// Cells are reused, so what an earlier row left behind has to be overwritten here, including with
// empty text when the item has no title.
void RectangleMediumViewController::configureCard(RectangleMediumCardCell& cell, std::size_t row) {
    const auto item = content_->itemAt(row);
    if (!item) {
        return;
    }
    if (auto* image = cell.cardImage.get()) {
        kits::imagecache::setImage(*image, content_->imageAddress(*item),
                                   UIImage::named("placeholder_landscape"));
    }
    if (auto* title = cell.titleLabel.get()) {
        title->setText(item->title.value_or(""));
    }
    if (opening_.typeCell == TypeCell::episode) {
        if (auto* season = cell.seasonLabel.get()) {
            season->setHidden(false);
            // A missing number is shown as 1, so season 2 without an episode number reads "S2:E1".
            season->setText("S" + std::to_string(item->season.value_or(1)) + ":E" +
                            std::to_string(item->episode.value_or(1)));
        }
        if (auto* desc = cell.descLabel.get()) {
            desc->setText(item->summary.value_or(""));
        }
        if (auto* download = cell.downloadButton.get()) {
            download->setHidden(false);
        }
    } else if (auto* season = cell.seasonLabel.get()) {
        season->setHidden(true);
    }
    const int tag = static_cast<int>(row);
    if (auto* bookmark = cell.addPlaylistButton.get()) {
        bookmark->setTag(tag);
        // A reused cell may still hold the target from its earlier row, so that is cleared before
        // the action is added; the tag above now points to the new row.
        bookmark->removeTarget(this);
        bookmark->addTarget(this, &RectangleMediumViewController::addPlaylistActionWithSender, touchUpInside);
    }
    // The button is drawn by item id, with 0 standing for an item that has none.
    bookmarks_->drawButton(item->id.value_or(0), cell);
    if (auto* share = cell.shareButton.get()) {
        share->setTag(tag);
        share->removeTarget(this);
        share->addTarget(this, &RectangleMediumViewController::shareActionWithSender, touchUpInside);
    }
}

// Picks the row below the cards, first match first: the loading row in search, a blank card while
// the list is empty, the LibraryAltura row for episodes when the state asks for it, and otherwise
// the show more row. heightForRow tests the same cases and must be changed along with it.
std::shared_ptr<UITableViewCell> RectangleMediumViewController::extraRow(UITableView& tableView, int row) {
    const IndexPath path = IndexPath::forRow(row, 0);
    if (opening_.typePage == TypePage::search) {
        auto cell = tableView.dequeueReusableCell(kLoadingCellId, path);
        if (auto* loading = dynamic_cast<LoadingTableViewCell*>(cell.get())) {
            if (auto* indicator = loading->loadingIndicatorView.get()) {
                indicator->startAnimating();
            }
        }
        return cell;
    }
    if (content_->currentCount() == 0) {
        // The card is left unconfigured because there is no item yet; it only holds the place of
        // the first one.
        auto cell = tableView.dequeueReusableCell(kCellId, path);
        cell->contentView()->setBackgroundColor(opening_.backgroundColor);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::none);
        return cell;
    }
    if (opening_.typeCell == TypeCell::episode && state().isShowAlturaView) {
        auto cell = tableView.dequeueReusableCell(kCellLibraryAltura, path);
        cell->contentView()->setBackgroundColor(opening_.backgroundColor);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::none);
        if (auto* altura = dynamic_cast<LibraryAlturaCell*>(cell.get())) {
            if (auto* button = altura->button.get()) {
                // This tag is the row just past the last item, so itemOf must not be relied on to
                // find anything for it.
                button->setTag(row);
                button->removeTarget(this);
                button->addTarget(this, &RectangleMediumViewController::goToWebWithSender, touchUpInside);
            }
        }
        return cell;
    }
    auto cell = tableView.dequeueReusableCell(kCellMoreId, path);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::none);
    cell->contentView()->setBackgroundColor(opening_.backgroundColor);
    if (auto* more = dynamic_cast<ShowMoreCell*>(cell.get())) {
        if (auto* button = more->showMoreButton.get()) {
            button->setTag(row);
            button->removeTarget(this);
            button->addTarget(this, &RectangleMediumViewController::showMoreActionWithSender, touchUpInside);
        }
    }
    return cell;
}

// Each kind of row is as high as its interface file lays it out.
std::optional<CGFloat> RectangleMediumViewController::heightForRow(UITableView&, IndexPath indexPath) {
    const std::size_t count = content_->currentCount();
    // Covers the cards and the single row of an empty list. That row is 44 high in search, where
    // it is the loading row, and as high as a card elsewhere, where it is the blank card.
    if (static_cast<std::size_t>(indexPath.row()) != count || count == 0) {
        return opening_.typePage == TypePage::search && count == 0 ? 44 : RectangleMediumCardCell::kRowHeight;
    }
    if (opening_.typePage == TypePage::search) {
        return 44;
    }
    if (opening_.typeCell == TypeCell::episode && state().isShowAlturaView) {
        return LibraryAlturaCell::kRowHeight;
    }
    return ShowMoreCell::kRowHeight;
}

std::optional<CGFloat> RectangleMediumViewController::heightForHeader(UITableView&, int) {
    // viewForHeader tests the same condition and returns no view; if the two differed, the table
    // would keep an empty band or squeeze a header into no height.
    if (opening_.typePage == TypePage::other && opening_.sectionIsHidden) {
        return 0;
    }
    return 50;
}

std::string RectangleMediumViewController::seasonTitle() const {
    return "Season " + std::to_string(state().selectedSeason);
}

std::shared_ptr<UIView> RectangleMediumViewController::viewForHeader(UITableView&, int) {
    if (!header_ || (opening_.typePage == TypePage::other && opening_.sectionIsHidden)) {
        return nullptr;
    }
    if (auto* content = header_->contentView.get()) {
        content->setBackgroundColor(opening_.backgroundColor);
    }
    if (opening_.typePage == TypePage::other) {
        if (auto* button = header_->titleButton.get()) {
            button->setTitle(seasonTitle());
            button->removeTarget(this);
            button->addTarget(this, &RectangleMediumViewController::seasonButtonPressed, touchUpInside);
        }
    } else {
        // State 1 settles the header on the present result, so a redraw by the table also ends a
        // loading look set earlier.
        configureSearchHeader(*header_, 1);
    }
    return header_;
}

// State 1 stops the loading look and shows the outcome; 0 and 2 change the text only while the
// list is empty, so cards already on screen keep their header. A list without a card kind never
// counts as empty.
void RectangleMediumViewController::configureSearchHeader(SeasonSectionView& header, int state) {
    if (auto* button = header.titleButton.get()) {
        button->setBackgroundColor(opening_.backgroundColor);
        button->setImage(nullptr);
    }
    const bool noType = !opening_.typeCell || *opening_.typeCell == TypeCell::foto;
    const bool empty = !noType && content_->currentCount() == 0;
    switch (state) {
    case 1:
        // The parameter hides the method of the same name, hence the explicit this. Without a
        // keyword the header is left blank instead of claiming a result.
        if (!this->state().keyword) {
            header.stopLoading(std::string());
        } else {
            header.stopLoading(empty ? localized("No Result") : "Search Result");
        }
        return;
    case 0:
        if (empty) {
            header.startLoading(localized("Searching..."));
        }
        return;
    case 2:
        if (empty) {
            header.startLoading(localized("No Result"));
        }
        return;
    default:
        return;
    }
}

void RectangleMediumViewController::reloadTableView() {
    // The table exists only from viewDidLoad on, so an earlier call does nothing; the first load
    // reads the current items anyway.
    if (tableView_) {
        tableView_->reloadData();
    }
}

void RectangleMediumViewController::drawSearchHeader(int state) {
    if (header_) {
        configureSearchHeader(*header_, state);
    }
}

// ---- Row actions

void RectangleMediumViewController::showMoreActionWithSender(UIButton* sender) {
    // The tag is the extra row's index, which equals the number of items shown when the row was
    // drawn. The event below is reported even if this check fails.
    if (sender && sender->tag() >= 0) {
        content_->showMore(static_cast<std::size_t>(sender->tag()));
    }
    events_->showMore();
}

void RectangleMediumViewController::didSelectRow(UITableView&, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    // The extra row takes taps of its own outside its button, and they must not reach the item
    // lookup.
    if (row == content_->currentCount()) {
        content_->extraRowPicked();
        return;
    }
    const auto item = content_->itemAt(row);
    if (!item || !opening_.typeCell) {
        return;
    }
    RectangleMediumContent picked;
    picked.id = item->id.value_or(0);
    picked.imageUrl = content_->imageAddress(*item);
    const bool clip = opening_.typeCell == TypeCell::clip;
    switch (*opening_.typeCell) {
    case TypeCell::episode:
        picked.kind = 1;
        // Missing parts fall back one by one: season 2 with neither episode number nor title gives
        // "S2:E1 " with the space kept at the end.
        picked.displayTitle = "S" + std::to_string(item->season.value_or(1)) + ":E" +
                              std::to_string(item->episode.value_or(1)) + " " + item->title.value_or("");
        break;
    case TypeCell::extras:
        picked.kind = 2;
        picked.displayTitle = item->title.value_or("");
        break;
    case TypeCell::clip:
        picked.kind = 3;
        picked.displayTitle = item->title.value_or("N/A");
        break;
    case TypeCell::foto:
        return;
    }
    picked.title = item->title;
    // The owner's short form, didSelectContent, receives this text as its pageUrl argument.
    picked.spare = clip ? "N/A" : "";
    picked.programTitle = item->programTitle.value_or(clip ? "N/A" : "");
    picked.programId = std::to_string(item->programID.value_or(0));
    picked.typeAnalytic = opening_.typeAnalytic;
    if (auto* host = opening_.delegate.get()) {
        host->openContent(picked);
    }
    // Reported after the owner has been told, and also when there is no owner.
    events_->itemTapped(*item);
}

void RectangleMediumViewController::seasonButtonPressed() {
    // The season cannot be changed while a request is running, so the picker stays closed until
    // then.
    if (state().requesting) {
        return;
    }
    // The listener is held in a member so that it outlasts this call, and opening the picker again
    // replaces it. The callback refers to the list weakly because it may run after the list is
    // gone.
    seasonListener_ =
        presentSeasonPicker(*this, opening_.programId, opening_.typeAnalytic, opening_.programTitle,
                            [self = platform::WeakRef<RectangleMediumViewController>(this)] {
                                if (auto* list = self.get()) {
                                    list->didSelectCalendarItem();
                                }
                            });
}

void RectangleMediumViewController::didSelectCalendarItem() {
    // The event is sent only if seasonChosen returns true, and the season is read afterwards so
    // that it is the one now selected.
    if (content_->seasonChosen()) {
        events_->seasonChosen(state().selectedSeason);
    }
}

void RectangleMediumViewController::addPlaylistActionWithSender(UIButton* sender) {
    const auto item = itemOf(sender);
    if (!item || !isViewLoaded()) {
        return;
    }
    // toggle runs first and its result goes into the event, so the two cannot be swapped.
    events_->bookmark(*item, bookmarks_->toggle(*item));
}

void RectangleMediumViewController::shareActionWithSender(UIButton* sender) {
    const auto item = itemOf(sender);
    if (!item) {
        return;
    }
    // An item without a link, or with an empty one, opens no share sheet, yet the event below is
    // still sent.
    if (item->shareLink && !item->shareLink->empty()) {
        shareContent(*this, std::to_string(item->id.value_or(0)), context().typeWord(),
                     item->title.value_or(""), "", *item->shareLink);
    }
    events_->share(*item);
}

void RectangleMediumViewController::goToWebWithSender(UIButton*) {
    const auto address = Bundle::main().settingString(kAlturaPageSetting);
    // A setting that is absent or does not parse as a URL ends the action here, so the click is
    // logged only when an address was handed to the system.
    if (!address || !URL::parse(*address)) {
        return;
    }
    UIApplication::shared().open(*address);
    AnalyticManager::shared().logClickGoToAltura();
}

// ---- Search pages

void RectangleMediumViewController::search(const std::string& keyword) {
    content_->search(keyword);
}

void RectangleMediumViewController::loadMoreIfNeeded() {
    if (!tableView_) {
        return;
    }
    const auto& table = *tableView_;
    // Content 2000 high in a table 800 high, scrolled to 1195, leaves 5 and counts as near the
    // end. Only the distance is judged here, and one swipe can call nearEnd twice, when the finger
    // lifts and when the table comes to rest.
    if (table.contentSize().height - table.frame().size.height - table.contentOffset().y < 10) {
        content_->nearEnd();
    }
}

void RectangleMediumViewController::scrollViewWillBeginDragging(UIScrollView&) {
    loadMoreIfNeeded();
}

void RectangleMediumViewController::scrollViewDidEndDragging(UIScrollView&, bool) {
    loadMoreIfNeeded();
}

void RectangleMediumViewController::scrollViewDidEndDecelerating(UIScrollView&) {
    events_->seasonListSeen(state().selectedSeason);
    loadMoreIfNeeded();
}

// ---- Content height

void RectangleMediumViewController::refreshContentHeight() {
    if (!opening_.typeCell || *opening_.typeCell == TypeCell::foto) {
        return;
    }
    // Cancelling the pending report merges a burst of row changes into one measurement, taken a
    // delay after the last of them.
    if (heightReport_) {
        heightReport_->invalidate();
    }
    platform::WeakRef<RectangleMediumViewController> self(this);
    heightReport_ = RunLoop::main().scheduleTimer(kDelayedStep, false, [self](Timer&) {
        auto* list = self.get();
        if (!list) {
            return;
        }
        // The list may be gone when the timer fires, so it is reached through the weak reference
        // and measured only if still there.
        list->heightMeasured(list->measureContentHeight() + kHeightMargin);
    });
}

void RectangleMediumViewController::heightMeasured(double height) {
    if (!context().listsContent()) {
        return;
    }
    // Stored before the owner is looked up, so viewDidAppear can still deliver the height if no
    // owner is set now.
    measuredHeight_ = height;
    if (auto* host = opening_.delegate.get()) {
        host->updateContentHeight(height);
    }
}

double RectangleMediumViewController::measureContentHeight() {
    // The reload and forced layout bring contentSize up to date with the current items; without
    // them it could still describe the earlier rows. The table must already exist, so this belongs
    // after viewDidLoad.
    reloadTableView();
    tableView_->layoutIfNeeded();
    const auto inset = tableView_->contentInset();
    return tableView_->contentSize().height + inset.top + inset.bottom;
}

} // namespace orvo
