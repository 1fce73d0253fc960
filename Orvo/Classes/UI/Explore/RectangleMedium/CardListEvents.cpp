/*
 * Turns the user's actions on a card list into analytics calls. An event method first resolves its
 * weak list and drops the event when the list is gone, then takes the list's context by value.
 * Most of them use the opener's analytics context to pick a table of function pointers and call
 * the entry for the action, or print a trace when that entry is null. Tapping, bookmarking and
 * sharing then add events that depend on the page or the owner's class, not on the table. No state
 * is kept between events.
 */
#include "Classes/UI/Explore/RectangleMedium/CardListEvents.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListContent.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListHost.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumDelegate.hpp"
#include "platform/uikit/TypeName.hpp"

#include <cstdio>
#include <typeinfo>

namespace orvo {

namespace {

// The values the item events send: programme id and name, content name, type and id.
struct ItemEventValues {
    // The order matters: eventValues fills these by position and the structured bindings below
    // unpack them by position. All five are strings, so a swapped pair would still compile.
    std::string p, n, t, k, i;
};

// A missing id is sent as "0", so an item with id 12 and no programme id gives p "0" and i "12".
// The type word goes in as it comes, even when empty.
ItemEventValues eventValues(const RectangleMediumItem& item, const std::string& typeWord) {
    return {std::to_string(item.programID.value_or(0)), nonEmptyEventValue(item.programTitle),
            nonEmptyEventValue(item.title), typeWord, std::to_string(item.id.value_or(0))};
}

// The season events name the delegate's kind: they belong to the programme page only.
bool isProgramPage(const RectangleMediumDelegate* host) {
    // The null test must come first, because typeid on a dereferenced null pointer throws. The
    // match is on the exact class name: renaming that class or passing a subclass ends the season
    // events without any compile error.
    return host && platform::plainTypeName(typeid(*host)) == "ProgramDetailController";
}

using CardListText = const std::string&;

// The names the page that opened the list gives the list's events: the home, library and search
// pages each have their own (the library's season choice takes the home page's; a personal list
// names only its item taps). An event a page does not name is left out.
struct CardListOpenerEvents {
    // A null pointer marks an event the opener does not name, so a caller must test the entry
    // before calling it.
    void (*showMore)(AnalyticManager&, CardListText programId, CardListText programTitle) = nullptr;
    void (*seasonChosen)(AnalyticManager&, CardListText programId, CardListText programTitle,
                         CardListText season) = nullptr;
    // The item is passed beside its values because the personal list also sends the image paths,
    // which the values do not hold.
    void (*itemTapped)(AnalyticManager&, const ItemEventValues&, const RectangleMediumItem&) = nullptr;
    // The list's programme, then the item's title, kind and id.
    void (*bookmarked)(AnalyticManager&, CardListText programId, CardListText programTitle,
                       CardListText title, CardListText kind, CardListText id) = nullptr;
    void (*shared)(AnalyticManager&, const ItemEventValues&) = nullptr;
};

// A named function, not a lambda, because both the home and the library table point to it.
void cardListHomeSeasonChosen(AnalyticManager& a, CardListText programId, CardListText programTitle,
                              CardListText season) {
    a.logHomepageProgramSeasonClicked(programId, programTitle, season);
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of the
// table. Designated initialisers must keep the order in which the fields are declared.
constexpr CardListOpenerEvents kCardListHomeEvents{
    .showMore = [](AnalyticManager& a, CardListText id,
                   CardListText title) { a.logHomepageProgramShowmoreClicked(id, title); },
    .seasonChosen = cardListHomeSeasonChosen,
    .itemTapped =
        [](AnalyticManager& a, const ItemEventValues& v, const RectangleMediumItem&) {
            // One tap sends two events, the click and then the play.
            a.logHomepageProgramContentClicked(v.p, v.n, v.t, v.k, v.i);
            a.logHomepageProgramContentPlay(v.p, v.n, v.t, v.k, v.i, "1", "1");
        },
    .bookmarked =
        [](AnalyticManager& a, CardListText p, CardListText programTitle, CardListText t, CardListText k,
           CardListText i) { a.logHomepageProgramContentAddMylistClicked(p, programTitle, t, k, i); },
    .shared =
        [](AnalyticManager& a, const ItemEventValues& v) {
            a.logHomepageProgramContentShareClicked(v.p, v.n, v.t, v.k, v.i);
        },
};

// The library's item events take the programme's name before its id, the reverse of the home and
// search ones. Both are strings, so the compiler does not notice a mix-up. Its show-more event
// takes no programme at all.
constexpr CardListOpenerEvents kCardListLibraryEvents{
    .showMore = [](AnalyticManager& a, CardListText, CardListText) { a.logLibraryProgramShowmoreClicked(); },
    .seasonChosen = cardListHomeSeasonChosen,
    .itemTapped =
        [](AnalyticManager& a, const ItemEventValues& v, const RectangleMediumItem&) {
            a.logLibraryProgramContentClicked(v.n, v.p, v.t, v.k, v.i);
            a.logLibraryProgramContentPlay(v.n, v.p, v.t, v.k, v.i, "1", "1");
        },
    .bookmarked =
        [](AnalyticManager& a, CardListText p, CardListText programTitle, CardListText t, CardListText k,
           CardListText i) { a.logLibraryProgramContentAddMylistClicked(programTitle, p, t, k, i); },
    .shared =
        [](AnalyticManager& a, const ItemEventValues& v) {
            a.logLibraryProgramContentShareClicked(v.n, v.p, v.t, v.k, v.i);
        },
};

// Chosen when the opener's context is search. That is separate from the list's own page being
// CardListPage::search, which the event methods test for themselves.
constexpr CardListOpenerEvents kCardListSearchEvents{
    .showMore = [](AnalyticManager& a, CardListText id,
                   CardListText title) { a.logSearchProgramShowmoreClicked(id, title); },
    .seasonChosen = [](AnalyticManager& a, CardListText id, CardListText title,
                       CardListText season) { a.logSearchProgramSeasonClicked(id, title, season); },
    .itemTapped =
        [](AnalyticManager& a, const ItemEventValues& v, const RectangleMediumItem&) {
            a.logSearchProgramContentClicked(v.p, v.n, v.t, v.k, v.i);
            a.logSearchProgramContentPlay(v.p, v.n, v.t, v.k, v.i, "1", "1");
        },
    .bookmarked = [](AnalyticManager& a, CardListText p, CardListText programTitle, CardListText t,
                     CardListText k,
                     CardListText i) { a.logSearchProgramContentAddMylistClicked(p, programTitle, t, k, i); },
    .shared =
        [](AnalyticManager& a, const ItemEventValues& v) {
            a.logSearchProgramContentShareClicked(v.p, v.n, v.t, v.k, v.i);
        },
};

// The entries not set here stay null, so show-more, season, bookmark and share from a personal
// list only leave the trace.
constexpr CardListOpenerEvents kCardListMyListEvents{
    .itemTapped =
        [](AnalyticManager& a, const ItemEventValues& v, const RectangleMediumItem& item) {
            // The kind and id come first here, then the title and the programme's name; a missing
            // image is sent as an empty string.
            a.logAccountMylistContentPlay(v.k, v.i, v.t, v.n, "N/A", item.portraitImage.value_or(""),
                                          item.landscapeImage.value_or(""), "1", "1");
        },
};

constexpr CardListOpenerEvents kCardListNoEvents{};

// The one choice of names, by the opener's analytics context.
const CardListOpenerEvents& cardListOpenerEvents(TypeAnalytic opener) {
    // The tables have static storage, so the returned reference stays valid after the call. A
    // context without a case gets the empty table, never a null result.
    switch (opener) {
    case TypeAnalytic::home:
        return kCardListHomeEvents;
    case TypeAnalytic::library:
        return kCardListLibraryEvents;
    case TypeAnalytic::search:
        return kCardListSearchEvents;
    case TypeAnalytic::mytList:
        return kCardListMyListEvents;
    default:
        return kCardListNoEvents;
    }
}

// An event the opener does not name leaves this trace.
void traceUnnamedCardListEvent(const char* trace) {
    std::printf("%s\n", trace);
}

} // namespace

void CardListEvents::showMore() const {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    const auto c = list->context();
    // The pointer is looked up and tested in one step; for an opener without a name for the event
    // it is null and the trace is printed instead.
    if (const auto log = cardListOpenerEvents(c.typeAnalytic).showMore) {
        log(AnalyticManager::shared(), std::to_string(c.programId), c.programTitle);
    } else {
        traceUnnamedCardListEvent("default");
    }
}

void CardListEvents::seasonChosen(std::int64_t season) const {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    const auto c = list->context();
    const std::string programId = std::to_string(c.programId);
    auto& analytics = AnalyticManager::shared();
    const std::string n = std::to_string(season);
    // Season 3 gives n "3" and name "Season 3"; the opener's event takes only the name, the
    // general one below takes both.
    const std::string name = "Season " + n;
    if (const auto log = cardListOpenerEvents(c.typeAnalytic).seasonChosen) {
        log(analytics, programId, c.programTitle, name);
    } else {
        traceUnnamedCardListEvent("default");
    }
    // Sent for every opener, also for one that has just left only a trace.
    analytics.logSeasonClicked(n, name, programId, "episode");
}

void CardListEvents::itemTapped(const RectangleMediumItem& item) const {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    const auto c = list->context();
    auto& analytics = AnalyticManager::shared();
    const auto values = eventValues(item, c.typeWord());
    if (const auto log = cardListOpenerEvents(c.typeAnalytic).itemTapped) {
        log(analytics, values, item);
    } else {
        traceUnnamedCardListEvent("print");
    }
    // A list on a search page sends these two as well, whatever its opener's table has sent.
    if (c.page == CardListPage::search) {
        const auto& [p, n, t, k, i] = values;
        // This call wants kind and id before the title, unlike the opener's events, so the bound
        // names must not be put back in their declared order.
        analytics.logSearchContentClicked(p, n, k, i, t, "N/A", list->content().imageAddress(item));
        analytics.logSearchProgramContentPlay(p, n, t, k, i, "1", "1");
    }
}

void CardListEvents::bookmark(const RectangleMediumItem& item, const std::string& status) const {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    const auto c = list->context();
    auto& analytics = AnalyticManager::shared();
    const std::string k = c.typeWord();
    const std::string i = std::to_string(item.id.value_or(0));
    // A search page sends its own event and stops before the opener's table is read. Sharing
    // differs: there the opener's event goes out first.
    if (c.page == CardListPage::search) {
        analytics.logSearchBookmarkClicked(k, i, status);
        return;
    }
    const std::string t = nonEmptyEventValue(item.title);
    if (const auto log = cardListOpenerEvents(c.typeAnalytic).bookmarked) {
        // The programme here is the one the list was opened for; the season event further down
        // uses the item's own programme id.
        log(analytics, std::to_string(c.programId), c.programTitle, t, k, i);
    } else {
        traceUnnamedCardListEvent("default");
    }
    // The owner is null once its page has gone, which also counts as not being the programme page.
    if (!isProgramPage(c.owner)) {
        return;
    }
    const std::string itemProgramId = std::to_string(item.programID.value_or(0));
    if (c.kind == CardListKind::episode) {
        // An episode without a season is reported as season 1.
        const std::string season = std::to_string(item.season.value_or(1));
        analytics.logProgramSeasonBookmark(season, "Season " + season, i, k, t,
                                           nonEmptyEventValue(item.programTitle), itemProgramId, "N/A", "N/A",
                                           status);
    } else {
        // Extras and clips have no season to report. Their titles go out as stored, empty when
        // missing, and not through nonEmptyEventValue as for episodes.
        analytics.logProgramSeasonBookmark("", "", i, k, item.title.value_or(""),
                                           item.programTitle.value_or(""), itemProgramId, "", "", status);
    }
}

void CardListEvents::share(const RectangleMediumItem& item) const {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    const auto c = list->context();
    auto& analytics = AnalyticManager::shared();
    const auto values = eventValues(item, c.typeWord());
    if (const auto log = cardListOpenerEvents(c.typeAnalytic).shared) {
        log(analytics, values);
    } else {
        traceUnnamedCardListEvent("print");
    }
    // On a search page the share event needs only kind and id, and the season events are skipped.
    if (c.page == CardListPage::search) {
        analytics.logShareClicked(values.k, values.i, "explore");
        return;
    }
    if (!isProgramPage(c.owner)) {
        return;
    }
    const auto& [p, n, t, k, i] = values;
    // A list without a kind is treated like photos, which send no season event.
    switch (c.kind.value_or(CardListKind::foto)) {
    case CardListKind::episode: {
        const std::string season = std::to_string(item.season.value_or(1));
        analytics.logProgramSeasonShared(season, "Season " + season, i, k, t, n, p, "N/A", "N/A");
        return;
    }
    case CardListKind::extras:
        // The placeholders differ by kind: extras send "N/A" for the season and an empty last
        // value, while clips send empty strings throughout and their titles as stored.
        analytics.logProgramSeasonShared("N/A", "N/A", i, k, t, n, p, "N/A", "");
        return;
    case CardListKind::clip:
        analytics.logProgramSeasonShared("", "", i, k, item.title.value_or(""),
                                         item.programTitle.value_or(""), p, "", "");
        return;
    case CardListKind::foto:
        return;
    }
}

// Does not consult the opener's table: whatever opened the list, the home page's event is sent.
void CardListEvents::seasonListSeen(std::int64_t season) const {
    if (auto* list = list_.get()) {
        const auto c = list->context();
        AnalyticManager::shared().logHomepageProgramSeasonListClicked(
            std::to_string(c.programId), c.programTitle, "Season " + std::to_string(season));
    }
}

} // namespace orvo
