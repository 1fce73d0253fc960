// The card list's own actions: the bookmark button of each card, sharing, the Altura row and the
// analytics events of the list.
#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"
#include "Classes/UI/More/MyList/MyListPresenter.hpp"
#include "Core/Storage/BookmarkManager.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Helpers/ShareHelpers.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UIApplication.hpp"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

namespace orvo {

using namespace platform;

namespace {

// The key under which the main bundle's settings hold the address that goToWebWithSender opens.
constexpr const char* kAlturaPageSetting = "alturaPageUrl";

// Missing and empty text both become "N/A", so an event field filled through here is never blank.
std::string orNA(const std::optional<std::string>& text) {
    return text && !text->empty() ? *text : "N/A";
}

// Entries without an id are passed over, so they cannot match an item whose missing id was
// replaced by 0.
bool holds(const std::vector<ContentMyListByProgram>& list, std::int64_t id) {
    return std::any_of(list.begin(), list.end(),
                       [id](const auto& entry) { return entry.id && *entry.id == id; });
}

// The values the item events send: programme id and name, content name, type and id.
struct ItemEventValues {
    // Filled and unpacked by position in eventValues and the log methods; as all are strings, a
    // changed order would compile and send the wrong fields.
    std::string p, n, t, k, i;
};

// Missing ids become "0" and missing titles "N/A"; only the type word can go out empty.
ItemEventValues eventValues(const RectangleMediumItem& item, const std::string& typeWord) {
    return {std::to_string(item.programID.value_or(0)), orNA(item.programTitle), orNA(item.title), typeWord,
            std::to_string(item.id.value_or(0))};
}

// The season events name the delegate's kind: they belong to the programme page only.
bool isProgramPage(const RectangleMediumDelegate* host) {
    // typeid throws on a dereferenced null pointer, hence the test before it. The class name must
    // match exactly, so renaming the class would silently stop the season events.
    return host && plainTypeName(typeid(*host)) == "ProgramDetailController";
}

} // namespace

// Answers from one of two places. A programme page looks in the three lists that
// showBookmarkByProgram copied into this controller; a search page reads the id arrays in Defaults
// anew at each call. Photos, and a list without a kind, are never bookmarked.
bool RectangleMediumViewController::isBookmarked(std::int64_t id) const {
    const auto kind = typeCell.value_or(TypeCell::foto);
    if (typePage == TypePage::other) {
        switch (kind) {
        case TypeCell::episode:
            return holds(myListEpisode, id);
        case TypeCell::extras:
            return holds(myListExtra, id);
        case TypeCell::clip:
            return holds(myListClip, id);
        case TypeCell::foto:
            return false;
        }
        return false;
    }
    std::optional<std::vector<std::int64_t>> stored;
    switch (kind) {
    case TypeCell::episode:
        stored = Defaults::get(DefaultsKeys::bookmarkEpisodeArray);
        break;
    case TypeCell::extras:
        stored = Defaults::get(DefaultsKeys::bookmarkExtraArray);
        break;
    case TypeCell::clip:
        stored = Defaults::get(DefaultsKeys::bookmarkClipArray);
        break;
    case TypeCell::foto:
        return false;
    }
    // An array that has not been stored yet means that nothing of this kind is bookmarked.
    return stored && std::find(stored->begin(), stored->end(), id) != stored->end();
}

// For photos or a list without a kind the button keeps its look, but the cell is still asked to
// lay itself out again.
void RectangleMediumViewController::updateBookmarkButton(std::int64_t itemId, RectangleMediumCardCell& cell) {
    if (typeCell && *typeCell != TypeCell::foto) {
        if (isBookmarked(itemId)) {
            cell.showBookmarked();
        } else {
            cell.showNotBookmarked();
        }
    }
    cell.setNeedsLayout();
}

// The button's tag is the item's row. The button shows the stored state, so this method only asks
// the presenter for the change and leaves the drawing alone.
void RectangleMediumViewController::addPlaylistActionWithSender(UIButton* sender) {
    // A negative tag is raised to 0 before the cast, because -1 as size_t would become a huge row.
    // The test below then rejects it, so row 0 is not changed by mistake.
    const auto item = sender ? itemAt(static_cast<std::size_t>(std::max(sender->tag(), 0))) : std::nullopt;
    if (!item || !sender || sender->tag() < 0 || !mylistPresenter_) {
        return;
    }
    const std::int64_t id = item->id.value_or(0);
    // Read once before the request, so that the request and the reported status follow the same
    // state: a bookmarked item is removed and logged as "unbookmark".
    const bool bookmarked = isBookmarked(id);
    if (bookmarked) {
        mylistPresenter_->removeBookmarkPage(id, typeWord());
    } else {
        mylistPresenter_->addBookmarkPage(id, typeWord());
    }
    logBookmark(*item, id, bookmarked ? "unbookmark" : "bookmark");
}

// Replaces all three lists from the stored answer. A missing answer, or a kind missing from it,
// empties that list instead of keeping old entries. The reload comes last so that the rows are
// drawn from the new lists.
void RectangleMediumViewController::showBookmarkByProgram() {
    const auto stored = Defaults::get(DefaultsKeys::myListByProgram);
    const DataMyListByProgram data = stored && stored->data ? *stored->data : DataMyListByProgram{};
    myListEpisode = data.episode.value_or(std::vector<ContentMyListByProgram>{});
    myListExtra = data.extra.value_or(std::vector<ContentMyListByProgram>{});
    myListClip = data.clip.value_or(std::vector<ContentMyListByProgram>{});
    reloadTableView();
}

// Asks for the bookmarks again from the source that isBookmarked reads for this page: by programme
// through the presenter, or all of them through the manager.
void RectangleMediumViewController::bookmarkChanged() {
    if (typePage == TypePage::other) {
        if (mylistPresenter_) {
            mylistPresenter_->getBookmarkPageById(programId);
        }
    } else {
        BookmarkManager::shared().requestAllBookmark();
    }
}

void RectangleMediumViewController::showBookmarkOrCheck() {
    // The value is stored as the text "add", not as a flag, so a reader of this key must compare
    // strings.
    Defaults::set(DefaultsKeys::isBookmarked, std::string("add"));
}

// As with bookmarking, the tag is the row; here a negative one gives no item at all, so nothing
// needs clamping.
void RectangleMediumViewController::shareActionWithSender(UIButton* sender) {
    const auto item =
        sender && sender->tag() >= 0 ? itemAt(static_cast<std::size_t>(sender->tag())) : std::nullopt;
    if (!item) {
        return;
    }
    // Without a link no share sheet is shown, yet the share event below is still sent.
    if (item->shareLink && !item->shareLink->empty()) {
        shareContent(*this, std::to_string(item->id.value_or(0)), typeWord(), item->title.value_or(""), "",
                     *item->shareLink);
    }
    logShare(*item);
}

void RectangleMediumViewController::goToWebWithSender(UIButton*) {
    const auto address = Bundle::main().settingString(kAlturaPageSetting);
    // A missing or unparsable address ends here, so the click is logged only when an address has
    // been handed to the application.
    if (!address || !URL::parse(*address)) {
        return;
    }
    UIApplication::shared().open(*address);
    AnalyticManager::shared().logClickGoToAltura();
}

// ---- Events

void RectangleMediumViewController::logShowMore() {
    // Each opener has its own event; the library's carries no programme, and any other opener only
    // prints a trace.
    auto& analytics = AnalyticManager::shared();
    switch (typeAnalytic) {
    case TypeAnalytic::search:
        analytics.logSearchProgramShowmoreClicked(std::to_string(programId), programTitle);
        return;
    case TypeAnalytic::library:
        analytics.logLibraryProgramShowmoreClicked();
        return;
    case TypeAnalytic::home:
        analytics.logHomepageProgramShowmoreClicked(std::to_string(programId), programTitle);
        return;
    default:
        std::printf("default\n");
        return;
    }
}

// Reads selectedSeason, so the new season must be stored before this is called. Season 2 is sent
// as n "2" and name "Season 2".
void RectangleMediumViewController::logSeasonChosen() {
    auto& analytics = AnalyticManager::shared();
    const std::string n = std::to_string(selectedSeason);
    const std::string name = "Season " + n;
    switch (typeAnalytic) {
    // The library has no season event of its own here and shares the home page's.
    case TypeAnalytic::home:
    case TypeAnalytic::library:
        analytics.logHomepageProgramSeasonClicked(std::to_string(programId), programTitle, name);
        break;
    case TypeAnalytic::search:
        analytics.logSearchProgramSeasonClicked(std::to_string(programId), programTitle, name);
        break;
    default:
        std::printf("default\n");
        break;
    }
    // Follows the switch, so it is sent for every opener, also when the default case only printed.
    analytics.logSeasonClicked(n, name, std::to_string(programId), "episode");
}

void RectangleMediumViewController::logItemTapped(const Item& item) {
    auto& analytics = AnalyticManager::shared();
    // The names are bound in the order of the struct's fields, not by their spelling.
    const auto [p, n, t, k, i] = eventValues(item, typeWord());
    switch (typeAnalytic) {
    case TypeAnalytic::home:
        analytics.logHomepageProgramContentClicked(p, n, t, k, i);
        analytics.logHomepageProgramContentPlay(p, n, t, k, i, "1", "1");
        break;
    case TypeAnalytic::library:
        // The library's events take the programme's name before its id, the other way round from
        // home and search.
        analytics.logLibraryProgramContentClicked(n, p, t, k, i);
        analytics.logLibraryProgramContentPlay(n, p, t, k, i, "1", "1");
        break;
    case TypeAnalytic::search:
        analytics.logSearchProgramContentClicked(p, n, t, k, i);
        analytics.logSearchProgramContentPlay(p, n, t, k, i, "1", "1");
        break;
    case TypeAnalytic::mytList:
        analytics.logAccountMylistContentPlay(k, i, t, n, "N/A", item.portraitImage.value_or(""),
                                              item.landscapeImage.value_or(""), "1", "1");
        break;
    default:
        std::printf("print\n");
        break;
    }
    // Depends on the page the list is on, not on its opener, so these come on top of what the
    // switch has sent.
    if (typePage == TypePage::search) {
        analytics.logSearchContentClicked(p, n, k, i, t, "N/A", imageAddress(item));
        analytics.logSearchProgramContentPlay(p, n, t, k, i, "1", "1");
    }
}

// Takes the id that the button's action used for its request, so the event and the request name
// the same item, 0 when it has none.
void RectangleMediumViewController::logBookmark(const Item& item, std::int64_t id,
                                                const std::string& status) {
    auto& analytics = AnalyticManager::shared();
    const std::string k = typeWord();
    const std::string i = std::to_string(id);
    // A search page sends only this event; the opener's and the season's are left out.
    if (typePage == TypePage::search) {
        analytics.logSearchBookmarkClicked(k, i, status);
        return;
    }
    // The opener's events carry the list's programme, while the season event below carries the
    // programme id of the item itself.
    const std::string p = std::to_string(programId);
    const std::string t = orNA(item.title);
    switch (typeAnalytic) {
    case TypeAnalytic::search:
        analytics.logSearchProgramContentAddMylistClicked(p, programTitle, t, k, i);
        break;
    case TypeAnalytic::library:
        analytics.logLibraryProgramContentAddMylistClicked(programTitle, p, t, k, i);
        break;
    case TypeAnalytic::home:
        analytics.logHomepageProgramContentAddMylistClicked(p, programTitle, t, k, i);
        break;
    default:
        std::printf("default\n");
        break;
    }
    if (!isProgramPage(delegate.get())) {
        return;
    }
    const std::string itemProgramId = std::to_string(item.programID.value_or(0));
    // Only episodes report a season, 1 when the item has none. Other kinds send empty season
    // fields and their titles as stored, without the "N/A" that orNA would put in.
    if (typeCell == TypeCell::episode) {
        const std::string season = std::to_string(item.season.value_or(1));
        analytics.logProgramSeasonBookmark(season, "Season " + season, i, k, t, orNA(item.programTitle),
                                           itemProgramId, "N/A", "N/A", status);
    } else {
        analytics.logProgramSeasonBookmark("", "", i, k, item.title.value_or(""),
                                           item.programTitle.value_or(""), itemProgramId, "", "", status);
    }
}

void RectangleMediumViewController::logShare(const Item& item) {
    auto& analytics = AnalyticManager::shared();
    const auto [p, n, t, k, i] = eventValues(item, typeWord());
    switch (typeAnalytic) {
    case TypeAnalytic::search:
        analytics.logSearchProgramContentShareClicked(p, n, t, k, i);
        break;
    case TypeAnalytic::library:
        analytics.logLibraryProgramContentShareClicked(n, p, t, k, i);
        break;
    case TypeAnalytic::home:
        analytics.logHomepageProgramContentShareClicked(p, n, t, k, i);
        break;
    default:
        std::printf("print\n");
        break;
    }
    // Unlike in logBookmark, the opener's event has already gone out at this point; only the
    // season events are skipped.
    if (typePage == TypePage::search) {
        analytics.logShareClicked(k, i, "explore");
        return;
    }
    if (!isProgramPage(delegate.get())) {
        return;
    }
    // A list without a kind falls under photos and sends no season event.
    switch (typeCell.value_or(TypeCell::foto)) {
    case TypeCell::episode: {
        const std::string season = std::to_string(item.season.value_or(1));
        analytics.logProgramSeasonShared(season, "Season " + season, i, k, t, n, p, "N/A", "N/A");
        return;
    }
    case TypeCell::extras:
        // The blank fields differ by kind: "N/A" for an extra's season with an empty last value,
        // empty strings for a clip. Merging the cases would change what is sent.
        analytics.logProgramSeasonShared("N/A", "N/A", i, k, t, n, p, "N/A", "");
        return;
    case TypeCell::clip:
        analytics.logProgramSeasonShared("", "", i, k, item.title.value_or(""),
                                         item.programTitle.value_or(""), p, "", "");
        return;
    case TypeCell::foto:
        return;
    }
}

} // namespace orvo
