#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventHomeEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the live-event home shows of its three lists. A list keeps its last accepted answer while a
// pull asks again, so each list holds that answer beside the state of its latest request.
struct LiveEventHomeState {
    // One list: its latest request (none before the first; on its way; answered with a status code
    // the list accepts, 0 or 1; or failed with the failure's text, which the page does not show),
    // the events of its last answer of code 0, the code of its last accepted answer (1: the list
    // has nothing to show) and the title of its header, set once the list has been accepted.
    struct List {
        std::optional<LoadState<std::int64_t>> request;
        std::optional<std::vector<DataEventHome>> events;
        std::optional<std::int64_t> code;
        std::optional<std::string> title;

        bool hasEvents() const { return events && !events->empty(); }
        bool isLoading() const { return request && request->isLoading(); }
        bool operator==(const List&) const = default;
    };

    List live, upcoming, missed;
    // The paging block of the last list of code 0.
    std::optional<MetaEventHome> meta;
    // The latest list that answered failed (a code other than 0 and 1, no status block, or no
    // answer): the page shows its message over the grid until a list answers code 0.
    bool failed = false;
    // The page every list asks for.
    std::int64_t page = 1;

    const List& list(LiveEventType type) const;
    List& list(LiveEventType type);
    // A list's request is on its way.
    bool isLoading() const { return live.isLoading() || upcoming.isLoading() || missed.isLoading(); }
    // Every list answered code 1: nothing to show at all.
    bool allListsEmpty() const { return live.code == 1 && upcoming.code == 1 && missed.code == 1; }

    bool operator==(const LiveEventHomeState&) const = default;
};

} // namespace orvo
