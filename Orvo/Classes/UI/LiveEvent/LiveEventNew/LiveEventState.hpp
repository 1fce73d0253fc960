#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventGrid.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventTab.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventDetailsEntity.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventTabEntityV3.hpp"
#include "Core/Network/Models/StickyModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the live-event screen was opened with: the event to show, the tab it was picked from and
// whether a failing live link is tried once more as a missed event's.
struct LiveEventInput {
    std::optional<std::int64_t> selectedEventId;
    LiveEventType type = LiveEventType::liveEvent;
    bool shouldTryOtherApiOnError = false;
    // Which tabs the tab bar shows: the opener's guess, then whether each answered list has events.
    bool isShouldShowLiveTabs = true;
    bool isShouldShowUpcomingTabs = true;
    bool isShouldShowMissedTabs = true;
};

// The live-event screen's state, kept by its presenter: how each request went last (on its way,
// the answer, or the failure's text), the event playing, the three lists with the tabs they give
// and the grid of the selected tab.
struct LiveEventState {
    // The sticky message, whatever its status.
    std::optional<LoadState<StickyModel>> sticky;
    // Whether the user has signed the live-chat terms.
    std::optional<LoadState<bool>> terms;
    // The three tab lists of code 0.
    std::optional<LoadState<LiveEventTabEntityV3>> tabs;
    // The stream link of the event picked last, of code 0.
    std::optional<LoadState<LiveEventDetailsEntity>> link;
    // The last chat line sent: accepted, or why not.
    std::optional<LoadState<bool>> chatLine;
    // How many link requests were made; an answer counts only if it belongs to the last one.
    std::uint64_t linkRequests = 0;
    // The event the last link request asked for, and whether as a missed event.
    std::optional<std::int64_t> linkAskedFor;
    bool linkAskedAsMissed = false;

    // The event shown (the opener's, then the one the last link answer names), the tab the screen
    // works in and whether a failing link is still to be tried as a missed event's.
    LiveEventInput input;
    // The tab lists have not been asked for yet.
    bool isFirstOpen = true;
    // The details of the event playing.
    std::optional<LiveEventDetailsData> selectedLiveEvent;
    // The event's place in the grid, for next and previous.
    std::int64_t selectedEventIndex = 0;
    // The three lists as answered, the tabs they give (a tab only for a list with events) and the
    // tab selected among them.
    std::optional<LiveEventTabListV3> lists;
    std::vector<LiveEventTab> shownTabs;
    std::optional<std::size_t> selectedTab;
    // What the grid shows.
    LiveEventGrid grid;
    // The chat's document-store channel: "chat" and the event's id, once an event has details.
    std::string chatChannel;
};

} // namespace orvo
