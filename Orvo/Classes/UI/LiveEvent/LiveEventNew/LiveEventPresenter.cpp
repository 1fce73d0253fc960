/*
 * Turns taps and service answers into changes of one LiveEventState and drawing calls on the
 * screen. Event picks go through requestLinkOf to requestLink, which numbers each request;
 * linkAnswered then passes the newest answer to eventAnswered or linkRefused. Both can start the
 * single automatic list request, whose answer runs through applyTabLists into selectTab.
 * state_.input.type decides which service is asked and which list the share text reads, so the
 * order in which these methods change it matters. The answer handlers store the new load state
 * before they look for the screen, and draw nothing without one.
 */
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/CustomView/LiveChat/ChatLineAnswer.hpp"
#include "Classes/CustomView/LiveChat/LiveChatTerms.hpp"
#include "Core/Network/Deliver.hpp"
#include "ScreenKit/Base/AcceptedStateOf.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

namespace orvo {

namespace {

// Used for a request that failed without a service status. It matches neither special code in
// linkRefused, so it ends as noConnection.
constexpr std::int64_t kRequestFailedCode = 500;
constexpr std::int64_t kNotAvailableCode = 1;
constexpr std::int64_t kRegionRefusedCode = 12;
// Read from the tab lists' answer, while kNotAvailableCode is read from a link answer; the equal
// values are otherwise unconnected.
constexpr std::int64_t kListFailedCode = 1;
constexpr const char* kChatChannelPrefix = "chat";

// An empty optional compares unequal to both texts, so an event without a category counts as live,
// just like one with an unknown category.
LiveEventType typeOfCategory(const std::optional<std::string>& category) {
    if (category == "past_event") {
        return LiveEventType::missedEvent;
    }
    if (category == "upcoming_event") {
        return LiveEventType::upcomingEvent;
    }
    return LiveEventType::liveEvent;
}

// Returns a reference into lists, so the caller must keep lists alive while using it. The missed
// case leaves the switch for the final return, which gives every path a result.
const LiveEventTabListDataV3& listOfType(const LiveEventTabListV3& lists, LiveEventType type) {
    switch (type) {
    case LiveEventType::liveEvent:
        return lists.nowPlayingEvent;
    case LiveEventType::upcomingEvent:
        return lists.upcomingEvent;
    case LiveEventType::missedEvent:
        break;
    }
    return lists.pastEvent;
}

// The analytics name of a tab: "Live Event", "Upcoming Event", "Missed Event".
const char* loggedTabName(LiveEventType type) {
    switch (type) {
    case LiveEventType::liveEvent:
        return "Live Event";
    case LiveEventType::upcomingEvent:
        return "Upcoming Event";
    case LiveEventType::missedEvent:
        break;
    }
    return "Missed Event";
}

// Kept apart from loggedTabName because live and missed events are worded differently in the share
// text; changing a label here leaves the analytics names alone.
const char* shareLabel(LiveEventType type) {
    switch (type) {
    case LiveEventType::liveEvent:
        return "Now Playing";
    case LiveEventType::upcomingEvent:
        return "Upcoming Event";
    case LiveEventType::missedEvent:
        break;
    }
    return "Past Event";
}

} // namespace

void LiveEventPresenter::open(LiveEventInput input) {
    state_.input = std::move(input);
}

// Called by the opener with a guess and again by applyTabLists, which overwrites the guess with
// what the lists really hold.
void LiveEventPresenter::expectTabs(bool live, bool upcoming, bool missed) {
    state_.input.isShouldShowLiveTabs = live;
    state_.input.isShouldShowUpcomingTabs = upcoming;
    state_.input.isShouldShowMissedTabs = missed;
}

void LiveEventPresenter::start() {
    requestLinkOf(state_.input.selectedEventId);
}

// The current tab type picks the service: missed events have their own, while live and upcoming
// ones share the live link.
void LiveEventPresenter::requestLinkOf(std::optional<std::int64_t> id) {
    // Without an event id the service is asked for event 0 and answers what it knows of it.
    if (state_.input.type == LiveEventType::missedEvent) {
        getMissedEventLink(id.value_or(0));
    } else {
        getLiveEventLink(id.value_or(0));
    }
}

// Runs for a tap and also for the tab applyTabLists opens, so both are logged. It changes the
// working type first, because later event picks choose their service by it.
void LiveEventPresenter::selectTab(int tag) {
    const LiveEventTab& tab = liveEventTabOfTag(tag);
    state_.input.type = tab.type;
    // Stays empty when the tag belongs to a tab that is not shown.
    state_.selectedTab.reset();
    for (std::size_t i = 0; i < state_.shownTabs.size(); ++i) {
        if (state_.shownTabs[i].tag == tab.tag) {
            state_.selectedTab = i;
        }
    }
    state_.grid.type = tab.type;
    // Cleared before the lists are checked, so a tab chosen before they arrive shows no rows of
    // the previous tab.
    state_.grid.rows.clear();
    state_.grid.meta.reset();
    if (state_.lists) {
        const auto& list = listOfType(*state_.lists, tab.type);
        state_.grid.rows = list.data;
        state_.grid.meta = list.meta;
    }
    AnalyticManager::shared().logHomepageLiveEventTabClicked(loggedTabName(tab.type));
    if (auto* screen = view()) {
        // Back on the live tab the chat bar returns when the event has a chat; the other tabs have none.
        screen->drawChatBar(tab.type == LiveEventType::liveEvent ? state_.chatChannel : std::string());
        screen->drawGrid(state_.grid);
    }
}

void LiveEventPresenter::selectEvent(std::int64_t index) {
    const auto& rows = state_.grid.rows;
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. This
    // check also bounds playNext and playPrevious: with 3 rows, a step from place 2 gives 3 and a
    // step back from 0 gives -1, and both stop here.
    if (index < 0 || index >= static_cast<std::int64_t>(rows.size())) {
        return;
    }
    requestLinkOf(rows[static_cast<std::size_t>(index)].contentID);
}

void LiveEventPresenter::playNext() {
    selectEvent(state_.selectedEventIndex + 1);
}

void LiveEventPresenter::playPrevious() {
    selectEvent(state_.selectedEventIndex - 1);
}

void LiveEventPresenter::streamStarted() {
    if (state_.input.type == LiveEventType::missedEvent) {
        updateNextPrevious();
    }
}

// Finds the playing event's place in the grid and sets the two buttons from it. It depends on both
// the event id and the rows, which arrive in separate answers, so it is called after either
// changes.
void LiveEventPresenter::updateNextPrevious() {
    const auto& rows = state_.grid.rows;
    // Place 0 also stands for an event that has no id or is not among the rows.
    state_.selectedEventIndex = 0;
    if (const auto id = state_.input.selectedEventId) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].contentID == *id) {
                state_.selectedEventIndex = static_cast<std::int64_t>(i);
                break;
            }
        }
    }
    auto* screen = view();
    if (!screen) {
        return;
    }
    const auto count = static_cast<std::int64_t>(rows.size());
    const auto index = state_.selectedEventIndex;
    if (count < 2) {
        screen->drawNextPrevious(false, false);
    } else if (index == 0) {
        screen->drawNextPrevious(true, false);
    } else {
        // With 3 rows, place 1 gives next and previous, and place 2 gives previous only, since 2
        // equals count - 1.
        screen->drawNextPrevious(index != count - 1, true);
    }
}

// For a live event titled "Final" the first line is "Now Playing - Final" and the second is the
// link. The title comes from the event's details but the link from the list of the current tab
// type, so an event outside that list gets an empty second line.
std::string LiveEventPresenter::shareText() const {
    const auto& event = state_.selectedLiveEvent;
    const std::string title = event && event->title ? *event->title : std::string("N/A");
    std::string link;
    if (state_.lists && state_.input.selectedEventId) {
        for (const auto& entry : listOfType(*state_.lists, state_.input.type).data) {
            if (entry.contentID == *state_.input.selectedEventId) {
                link = entry.shareLink;
                break;
            }
        }
    }
    return std::string(shareLabel(state_.input.type)) + " - " + title + "\n" + link;
}

void LiveEventPresenter::getStickyMessage(std::int64_t id) {
    state_.sticky = LoadState<StickyModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    providerMissedEvent_.request(
        ApiConstant::stickyMessage{id},
        deliver<StickyModel, AnswerReading::decoded>(platform::WeakRef<LiveEventPresenter>(this),
                                                     &LiveEventPresenter::stickyMessageAnswered));
}

void LiveEventPresenter::stickyMessageAnswered(ApiOutcome<StickyModel> outcome) {
    // loadStateOf is used here rather than acceptedStateOf, because a sticky message counts
    // whatever its status code.
    state_.sticky = loadStateOf(outcome);
    auto* screen = view();
    if (!screen) {
        return;
    }
    screen->finishLoading();
    if (const auto* sticky = outcome.model()) {
        screen->applyStickyMessage(*sticky);
        return;
    }
    screen->setListLoading(false);
    screen->drawGrid(state_.grid);
}

void LiveEventPresenter::agreementLiveChat(bool isSign) {
    state_.terms = LoadState<bool>::loading();
    askLiveChatTerms(providerMissedEvent_, isSign, this);
}

// Unknown terms close the chat, signed terms open it, and the remaining case shows the terms to
// sign. The loading indicator stops in all three cases.
void LiveEventPresenter::agreementAnswered(ApiOutcome<LiveChatAgreementEntity> outcome) {
    const LiveChatTerms terms = readLiveChatTerms(outcome);
    state_.terms = liveChatTermsState(outcome);
    auto* screen = view();
    if (!screen) {
        return;
    }
    if (terms == LiveChatTerms::unknown) {
        screen->hideLiveChat();
        screen->stopLiveChatLoading();
        return;
    }
    screen->stopLiveChatLoading();
    if (terms == LiveChatTerms::isSigned) {
        screen->showLiveChat();
    } else {
        screen->showLiveChatTerms();
    }
}

void LiveEventPresenter::getAllTabContent() {
    state_.tabs = LoadState<LiveEventTabEntityV3>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
        screen->setListLoading(true);
    }
    providerMissedEvent_.request(
        ApiConstant::listAllContentLiveEventV3{},
        deliver<LiveEventTabEntityV3, AnswerReading::decoded>(platform::WeakRef<LiveEventPresenter>(this),
                                                              &LiveEventPresenter::tabContentAnswered));
}

// The flag is cleared before the request goes out, so a failed list request is not repeated from
// here; only a direct call of getAllTabContent asks again.
void LiveEventPresenter::askTabListsOnce() {
    if (state_.isFirstOpen) {
        state_.isFirstOpen = false;
        getAllTabContent();
    }
}

void LiveEventPresenter::tabContentAnswered(ApiOutcome<LiveEventTabEntityV3> outcome) {
    state_.tabs = acceptedStateOf(outcome);
    auto* screen = view();
    if (!screen) {
        return;
    }
    screen->finishLoading();
    screen->setListLoading(false);
    const LiveEventTabEntityV3* tabs = outcome.model();
    // Code 0 without data does not count as lists: it falls through to drawing the grid as it
    // stands.
    if (tabs && tabs->status && tabs->status->code == 0 && tabs->data) {
        applyTabLists(*tabs->data);
        return;
    }
    // Only code 1 empties the list; any other failure leaves the grid as it was.
    if (tabs && tabs->status && tabs->status->code == kListFailedCode) {
        state_.grid.failed = true;
    }
    screen->drawGrid(state_.grid);
}

// Stores the lists, derives the tabs from them and opens one. The lists must be stored before
// selectTab runs, since it fills the grid from state_.lists.
void LiveEventPresenter::applyTabLists(const LiveEventTabListV3& lists) {
    state_.lists = lists;
    expectTabs(!lists.nowPlayingEvent.data.empty(), !lists.upcomingEvent.data.empty(),
               !lists.pastEvent.data.empty());
    state_.shownTabs.clear();
    // Empty lists get no tab, so a place in shownTabs is not a tag: with one list empty, the two
    // tabs left have places 0 and 1 whatever their tags.
    for (const auto& tab : liveEventTabs()) {
        if (!listOfType(lists, tab.type).data.empty()) {
            state_.shownTabs.push_back(tab);
        }
    }
    state_.grid.failed = false;
    // The tab to open: the playing event's category when there are details, else the opener's tab.
    const std::string key = state_.selectedLiveEvent
                                ? state_.selectedLiveEvent->liveEventCategory.value_or("")
                                : rawValue(state_.input.type);
    state_.selectedTab.reset();
    for (std::size_t i = 0; i < state_.shownTabs.size(); ++i) {
        if (rawValue(state_.shownTabs[i].type) == key) {
            state_.selectedTab = i;
            break;
        }
    }
    if (auto* screen = view()) {
        screen->drawTabs(state_.shownTabs, state_.selectedTab);
        // Without a matching tab selectTab is not called, so the grid has to be drawn here.
        if (!state_.selectedTab) {
            screen->drawGrid(state_.grid);
        }
    }
    if (state_.selectedTab) {
        selectTab(state_.shownTabs[*state_.selectedTab].tag);
    }
    // selectTab may just have changed the type and replaced the rows, so the buttons are set only
    // after it.
    if (state_.input.type == LiveEventType::missedEvent) {
        updateNextPrevious();
    }
}

// Both services share this path and one counter, so a late answer from one cannot displace a newer
// request to the other. The counter is raised while the callback is built, which gives each answer
// its own request's number.
template <class Target, class Provider>
void LiveEventPresenter::requestLink(Provider& provider, Target target) {
    state_.link = LoadState<LiveEventDetailsEntity>::loading();
    if (auto* screen = view()) {
        screen->setListLoading(true);
    }
    provider.request(std::move(target), deliver<LiveEventDetailsEntity, AnswerReading::decoded>(
                                            platform::WeakRef<LiveEventPresenter>(this),
                                            &LiveEventPresenter::linkAnswered, ++state_.linkRequests));
}

void LiveEventPresenter::linkAnswered(std::uint64_t request, ApiOutcome<LiveEventDetailsEntity> outcome) {
    // If requests 1 and 2 are out and answer 1 arrives, 1 differs from 2 and it is dropped before
    // it touches the state or the loading indicators.
    if (request != state_.linkRequests) {
        return;
    }
    state_.link = acceptedStateOf(outcome);
    auto* screen = view();
    if (!screen) {
        return;
    }
    screen->finishLoading();
    screen->setListLoading(false);
    const LiveEventDetailsEntity* details = outcome.model();
    if (const auto* failure = outcome.failure()) {
        linkRefused(*screen, kRequestFailedCode, failure->message);
    } else if (details->status && details->status->code == 0) {
        eventAnswered(*screen, *details);
    } else {
        // An answer without a status is passed on as code 0, which linkRefused treats like any
        // unlisted code, as noConnection.
        linkRefused(*screen, details->status ? details->status->code : 0,
                    details->status ? details->status->messageClient : std::string());
    }
}

// Makes the answered event the current one. The id and type are set before updateNextPrevious and
// playEvent, which work from them. Without a stream address the event still becomes current, but
// the player area shows the video error.
void LiveEventPresenter::eventAnswered(LiveEventView& screen, const LiveEventDetailsEntity& details) {
    askTabListsOnce();
    screen.eventChanged();
    const auto& data = details.data;
    state_.input.selectedEventId = data ? data->id : std::nullopt;
    state_.selectedLiveEvent = data;
    state_.input.type = typeOfCategory(data ? data->liveEventCategory : std::nullopt);
    if (state_.input.type == LiveEventType::missedEvent) {
        updateNextPrevious();
    }
    if (data && data->url && !data->url->empty()) {
        screen.playEvent(details, state_.input.type);
    } else {
        screen.drawPlaybackError(LiveEventPlaybackError::video, std::string());
    }
    // Event 42 gives "chat42"; an event without an id gives "chat0".
    state_.chatChannel = kChatChannelPrefix + std::to_string(state_.input.selectedEventId.value_or(0));
    screen.drawChatBar(state_.chatChannel);
}

// Handles a link that gives no event, either by one more try as a missed event or by an error
// overlay chosen from the code.
void LiveEventPresenter::linkRefused(LiveEventView& screen, std::int64_t code, const std::string& message) {
    if (state_.input.shouldTryOtherApiOnError) {
        // Cleared before the second request, so a second failure goes on to the error below
        // instead of asking for ever. The early return also leaves the tab lists until that second
        // answer.
        state_.input.shouldTryOtherApiOnError = false;
        state_.input.type = LiveEventType::missedEvent;
        getMissedEventLink(state_.input.selectedEventId.value_or(0));
        return;
    }
    // Also undoes the missed type set for the second try.
    state_.input.type = LiveEventType::liveEvent;
    askTabListsOnce();
    if (code == kNotAvailableCode) {
        screen.drawPlaybackError(LiveEventPlaybackError::notAvailable, message);
    } else if (code == kRegionRefusedCode) {
        screen.drawPlaybackError(LiveEventPlaybackError::refused, message);
    } else {
        screen.drawPlaybackError(LiveEventPlaybackError::noConnection, message);
    }
}

void LiveEventPresenter::getMissedEventLink(std::int64_t id) {
    state_.linkAskedFor = id;
    state_.linkAskedAsMissed = true;
    requestLink(providerMissedEvent_, ApiConstant::linkMissedEvent{id});
}

void LiveEventPresenter::getLiveEventLink(std::int64_t id) {
    state_.linkAskedFor = id;
    state_.linkAskedAsMissed = false;
    requestLink(provider_, LiveTVApi::getTvLink{id});
}

void LiveEventPresenter::sendChat(std::int64_t channelId, const std::string& msg, const std::string& avatar,
                                  const std::string& user) {
    state_.chatLine = LoadState<bool>::loading();
    provider_.request(
        LiveTVApi::sendChat{channelId, msg, avatar, user},
        deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<LiveEventPresenter>(this),
                                                     &LiveEventPresenter::chatLineAnswered));
}

void LiveEventPresenter::chatLineAnswered(ApiOutcome<MyListModel> outcome) {
    const LoadState<MyListModel> line = acceptedStateOf(outcome);
    state_.chatLine = line.value() ? LoadState<bool>::loaded(true) : LoadState<bool>::failed(*line.failure());
    // The screen is tested first because tellChatLineAnswer needs it; chatSent follows only when
    // that call returns true.
    if (auto* screen = view(); screen && tellChatLineAnswer(*screen, outcome)) {
        screen->chatSent();
    }
}

} // namespace orvo
