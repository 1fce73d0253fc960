/*
 * Turns taps on the programme page into navigation, requests and analytics. The handlers read the
 * loaded programme and the page state, then hand the action to the presenter or its router. Where
 * an event differs by the place the page was opened from, familyOf(typeAnalytic()) picks the
 * variant, and a context outside home, library and search just prints a line. The small accessors
 * at the top supply fallbacks, so a tap made before the detail has arrived still yields complete
 * event fields. Rating and bookmarking also need a signed-in user and stop at a prompt without
 * one.
 */
#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailRouter.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailStyle.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "ScreenKit/Enums/ContentKind.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/ShareHelpers.hpp"

#include <cstdio>
#include <string>

namespace orvo {

using namespace program_detail;

namespace {

// The context's family of an event: "home", "library", "search", or none (the event is only printed).
enum class EventFamily { home, library, search, none };

// Folds the page context into the family that the handlers switch on. TypeAnalytic::homeProgram,
// which didSelectContent hands to the pages it opens, is not among the cases and therefore gives
// none.
EventFamily familyOf(TypeAnalytic context) {
    switch (context) {
    case TypeAnalytic::home:
        return EventFamily::home;
    case TypeAnalytic::library:
        return EventFamily::library;
    case TypeAnalytic::search:
        return EventFamily::search;
    default:
        return EventFamily::none;
    }
}

// Any orientation other than the two landscape ones gives false, so callers treat it like
// portrait.
bool deviceIsLandscape() {
    const auto orientation = platform::UIDevice::current().orientation();
    return orientation == platform::UIDeviceOrientation::landscapeLeft ||
           orientation == platform::UIDeviceOrientation::landscapeRight;
}

} // namespace

// The fallback covers both a programme that has not loaded and one without a title. A title that
// is present but empty is returned as it is. The result is a copy, so a caller can keep it across
// later state changes.
std::string ProgramDetailController::titleOr(const std::string& fallback) const {
    return programmeItem() && programmeItem()->title ? *programmeItem()->title : fallback;
}

std::string ProgramDetailController::typeNameOr(const std::string& fallback) const {
    return programmeItem() && programmeItem()->programTypeName ? *programmeItem()->programTypeName : fallback;
}

// Gives "0" while no programme is loaded. It reads the id from the loaded detail, whereas
// programId() can be used before the detail arrives.
std::string ProgramDetailController::detailId() const {
    return std::to_string(programmeItem() ? programmeItem()->id : 0);
}

// Empty when the programme, its genre list or the list's first entry is missing. The emptiness
// test has to come before front(), which is undefined on an empty container. Callers log an absent
// genre as id "0" with an empty name.
std::optional<GenreProgramDetailModel> ProgramDetailController::firstGenre() const {
    if (programmeItem() && programmeItem()->genre && !programmeItem()->genre->empty()) {
        return programmeItem()->genre->front();
    }
    return std::nullopt;
}

// Shared by the rate and list buttons, which return right after it, before any request or event is
// sent.
void ProgramDetailController::showLoginRequired() {
    showCustomDialog(*this, kSignInPrompt);
}

// Logs first and closes last, so the event is built while the page and its programme are still in
// place.
void ProgramDetailController::doClickBack() {
    auto& events = AnalyticManager::shared();
    const std::string programme = std::to_string(programId());
    switch (familyOf(typeAnalytic())) {
    case EventFamily::search:
        events.logSearchProgramBackClicked(programme, titleOr("N/A"), "N/A", "N/A");
        break;
    case EventFamily::library:
        events.logLibraryProgramBackClicked(titleOr("N/A"), programme, typeNameOr("N/A"));
        break;
    case EventFamily::home:
        // The programme is tested here because detailId() would otherwise report "0" instead of
        // "N/A".
        events.logHomepageProgramBackClicked(
            "N/A", "program", programmeItem() ? detailId() : "N/A", titleOr("N/A"), typeNameOr("N/A"), "N/A",
            programmeItem() ? eventValue(programmeItem()->potraitImage) : "N/A", "N/A");
        break;
    case EventFamily::none:
        std::printf("print\n");
        break;
    }
    // Without a presenter or router the tap leaves just its event and the page stays open.
    if (presenter && presenter->router) {
        presenter->router->close();
    }
}

// Opens the player on the first episode, then logs the tap. Without a first episode the content id
// is 0: programme 42 opens as content 0 of programme 42, and the event carries "0" and "42".
void ProgramDetailController::playButtonAction() {
    // The player detail page needs the programme: nothing happens until its detail has arrived.
    if (!state().detail.value() || !presenter->router) {
        return;
    }
    // This string also goes to the player, so the fallback is empty and "N/A" cannot turn up there
    // as a title.
    const std::string title = titleOr("");
    // Copied before the player opens, so the event reports the same episode the player was given.
    const auto contentID = state().firstEpisode;
    presenter->router->openPlayerDetail(contentID.value_or(0), programId(), title, programmeCopy());
    // A missing profile, or a profile without data, is logged as user "0".
    const auto profile = ProfileStore::read();
    const std::int64_t user = profile && profile->data ? profile->data->id : 0;
    AnalyticManager::shared().logHomepageProgramButtonPlayClicked(
        std::to_string(user), std::to_string(programId()), title, typeNameOr(""),
        std::to_string(contentID.value_or(0)), title, "N/A", "N/A", "N/A");
}

// Logs the click, starts the trailer, then logs the play. Programme, title and type are read once
// at the top so that both family events carry the same values.
void ProgramDetailController::trailerButtonAction() {
    auto& events = AnalyticManager::shared();
    const std::string programme = std::to_string(programId());
    const std::string title = titleOr("N/A");
    const std::string type = typeNameOr("N/A");
    switch (familyOf(typeAnalytic())) {
    case EventFamily::home:
        events.logHomepageProgramTrailerClicked(title, programme, type);
        break;
    case EventFamily::library:
        events.logLibraryProgramTrailerClicked(title, programme, type, "N/A");
        break;
    case EventFamily::search:
        events.logSearchProgramTrailerClicked(programme, title, type, "N/A");
        break;
    case EventFamily::none:
        std::printf("print\n");
        break;
    }
    // The callback may run after the page has gone, so it holds a weak reference and gives up when
    // that is empty. A strong one would keep the page alive for as long as the callback is stored.
    trailer_->start(state().header.trailerUrl, [self = platform::WeakRef<ProgramDetailController>(this)] {
        auto* page = self.get();
        if (!page) {
            return;
        }
        // The device is turned back first, then the portrait layout is applied whichever way it
        // was held.
        if (deviceIsLandscape()) {
            lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
        }
        page->trailer_->layoutPortrait();
    });
    // Runs when start returns and does not wait for the callback above.
    switch (familyOf(typeAnalytic())) {
    case EventFamily::home:
        events.logHomepageProgramTrailerPlay(programme, title, type, "N/A", "N/A");
        break;
    case EventFamily::library:
        events.logLibraryProgramTrailerPlay(title, programme, type, "N/A", "N/A");
        break;
    case EventFamily::search:
        events.logSearchProgramTrailerPlay(programme, title, type, "N/A", "N/A");
        break;
    case EventFamily::none:
        std::printf("print\n");
        break;
    }
    // Sent for every family, including none, and with an empty string rather than "N/A" for a
    // missing title.
    events.logWatchTrailer(programme, titleOr(""));
}

// Works as a toggle. A programme already rated has its rating withdrawn at once, and an unrated
// one opens the rate screen. With "LIKE" in the state, the tap sends "INDIFFERENT" and no screen
// appears.
void ProgramDetailController::rateButtonAction() {
    if (!ProfileStore::isSignedIn()) {
        showLoginRequired();
        return;
    }
    if (!presenter) {
        return;
    }
    // The page's own answers decide: another page's writes to the shared key do not turn it.
    if (const auto& rateStatus = state().rateStatus; rateStatus == "LIKE" || rateStatus == "DISLIKE") {
        presenter->rate(programId(), "program", "INDIFFERENT");
        return;
    }
    if (presenter->router) {
        // The page passes itself along so that the rate screen can report back through
        // didChangeRate.
        presenter->router->openRateScreen(programId(), this, programmeCopy(), typeAnalytic());
    }
}

void ProgramDetailController::didChangeRate() {
    // The rate screen opened from this page stored the programme's new rating.
    presenter->rateChanged();
}

// Adds the programme to the user's list or removes it, then logs a family event followed by a
// general one.
void ProgramDetailController::myListButtonAction() {
    if (!ProfileStore::isSignedIn()) {
        showLoginRequired();
        return;
    }
    // The state "add" means the programme is already in the list, so the tap removes it and is
    // logged as "unbookmark". Any other value, an empty one included, adds it and is logged as
    // "bookmark". The choice is fixed before the request, so the logged word still matches if the
    // presenter changes the state during the call.
    const bool adding = state().bookmarkState != "add";
    if (presenter) {
        if (adding) {
            presenter->addBookmarkPage(programId(), "program");
        } else {
            presenter->removeBookmarkPage(programId(), "program");
        }
    }
    const std::string word = adding ? "bookmark" : "unbookmark";
    const std::string title = titleOr("N/A");
    const std::string type = typeNameOr("N/A");
    auto& events = AnalyticManager::shared();
    switch (familyOf(typeAnalytic())) {
    case EventFamily::home:
        events.logHomepageProgramAddMylistClicked(word, title, detailId(), type);
        break;
    case EventFamily::library:
        events.logLibraryProgramAddMylistClicked(title, detailId(), type, word);
        break;
    case EventFamily::search:
        events.logSearchProgramAddMylistClicked(detailId(), title, type, word);
        break;
    case EventFamily::none:
        std::printf("print\n");
        break;
    }
    // The general event goes out for every family, after the family's own one.
    const auto genre = firstGenre();
    events.logProgramBookmarkClicked(detailId(), "program", word, title, title, detailId(),
                                     std::to_string(genre ? genre->id : 0),
                                     genre ? genre->name.value_or("") : "");
}

// The share sheet needs a non-empty link. The events below it are logged on every tap and do not
// depend on the link.
void ProgramDetailController::shareButtonAction() {
    if (programmeItem() && programmeItem()->shareLink && !programmeItem()->shareLink->empty()) {
        shareProgram(*this, detailId(), titleOr(""), *programmeItem()->shareLink);
    }
    const std::string title = titleOr("N/A");
    auto& events = AnalyticManager::shared();
    switch (familyOf(typeAnalytic())) {
    case EventFamily::home:
        events.logHomepageProgramShareClicked(title, detailId(), typeNameOr("N/A"));
        break;
    case EventFamily::library:
        events.logLibraryProgramShareClicked(title, detailId(), typeNameOr("N/A"));
        break;
    case EventFamily::search:
        events.logSearchProgramShareClicked(detailId(), title, title, "N/A");
        break;
    case EventFamily::none:
        std::printf("print\n");
        break;
    }
    const auto genre = firstGenre();
    events.logProgramShareClicked(detailId(), "program", "summary_program_detail", title, title, detailId(),
                                  std::to_string(genre ? genre->id : 0),
                                  genre ? genre->name.value_or("") : "");
}

// The index is checked against the tabs now in the pager: with three tabs, 0 to 2 are accepted and
// 3 is ignored without an event.
void ProgramDetailController::didMoveToPage(std::size_t index) {
    if (index >= pagerTabs_.size()) {
        return;
    }
    const std::string& tab = pagerTabs_[index];
    auto& events = AnalyticManager::shared();
    events.logContentTabClicked(tab);
    switch (familyOf(typeAnalytic())) {
    case EventFamily::home:
        events.logHomepageProgramTabClicked(std::to_string(programId()), titleOr("N/A"), tab);
        break;
    case EventFamily::search:
        events.logSearchProgramTabClicked(std::to_string(programId()), titleOr("N/A"), tab);
        break;
    // The library has no tab event of its own; the general one above has already been sent.
    case EventFamily::library:
        break;
    case EventFamily::none:
        std::printf("default\n");
        break;
    }
}

// Logs the choice under a name such as "Season 2", then gives the number to the presenter,
// whatever the family.
void ProgramDetailController::didSelectSeason(std::int64_t season) {
    const std::string programme = std::to_string(programId());
    const std::string name = "Season " + std::to_string(season);
    auto& events = AnalyticManager::shared();
    switch (familyOf(typeAnalytic())) {
    case EventFamily::home:
        events.logHomepageProgramSeasonListClicked(programme, titleOr("N/A"), name);
        break;
    case EventFamily::library:
        events.logLibraryProgramSeasonListClicked(programme, titleOr("N/A"), name);
        break;
    case EventFamily::search:
        events.logSearchProgramSeasonListClicked(programme, titleOr("N/A"), name);
        break;
    case EventFamily::none:
        std::printf("default\n");
        break;
    }
    presenter->seasonChosen(season);
}

// Combines the tapped item's own values with those of the programme, opens the result through the
// router and then logs the tap. A missing id becomes 0 in both places.
void ProgramDetailController::didSelectContent(std::optional<std::int64_t> id, int kind,
                                               const std::string& title, const std::string& contentName,
                                               const std::string& imageUrl, const std::string& pageUrl,
                                               TypeAnalytic pageContext) {
    // A number that matches no known kind leaves the type empty, and the item is still passed on.
    const auto contentKindValue = contentKind(kind);
    const std::string type =
        contentKindValue ? std::string(contentTypeString(*contentKindValue)) : std::string();
    const auto genre = firstGenre();
    ContentTapItem item;
    item.type = type;
    item.id = id.value_or(0);
    item.title = title;
    item.contentName = contentName;
    item.landscapeImageUrl = imageUrl;
    item.contentPageUrl = pageUrl;
    item.programId = std::to_string(programId());
    item.programName = titleOr("");
    // Takes the picture from the header built out of the detail, or out of an empty model while
    // there is no detail. The temporary header lives until the end of the statement, long enough
    // for the address to be assigned.
    item.programImageUrl =
        ProgramDetailHeader::from(state().detail.value() ? *state().detail.value() : ProgramDetailModel{})
            .pictureAddress;
    item.genre = genre ? genre->name.value_or("") : "";
    item.pageSource = "Program Detail";
    // A tap on a page reached from home is passed on as homeProgram, which sets it apart from an
    // item opened on home itself. Other contexts pass through unchanged.
    item.typeAnalytic = pageContext == TypeAnalytic::home ? TypeAnalytic::homeProgram : pageContext;
    if (presenter && presenter->router) {
        presenter->router->openContent(item);
    }
    // The season comes from the page state, not from the tapped item: with season 3 selected, the
    // event carries "3" and "Season 3".
    AnalyticManager::shared().logProgramSeasonClicked(
        std::to_string(state().selectedSeason), "Season " + std::to_string(state().selectedSeason),
        std::to_string(id.value_or(0)), type, contentName, titleOr(""), std::to_string(programId()),
        std::to_string(genre ? genre->id : 0), genre ? genre->name.value_or("") : "", "", imageUrl);
}

} // namespace orvo
