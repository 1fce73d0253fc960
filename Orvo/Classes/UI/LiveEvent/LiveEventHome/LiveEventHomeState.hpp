#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventHomeEntity.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the live-event home shows of its three lists. A list keeps its last accepted answer while a
// pull asks again, so each list is that answer rather than a loading state of its own; the round
// of three requests is loading while `pending` is above 0.
struct LiveEventHomeState {
    // One list: the events of its last accepted answer, that answer's status code (1: the list has
    // nothing to show) and the title of its header, set once the list has answered.
    struct List {
        std::optional<std::vector<DataEventHome>> events;
        std::optional<std::int64_t> code;
        std::optional<std::string> title;

        bool hasEvents() const { return events && !events->empty(); }
        bool operator==(const List&) const = default;
    };

    List live, upcoming, missed;
    // The paging block of the last accepted list.
    std::optional<MetaEventHome> meta;
    // Answers still awaited in this round.
    int pending = 0;
    // A list failed with a code other than 1: the page shows its message over the grid.
    bool failed = false;
    // The page every list asks for.
    std::int64_t page = 1;

    const List& list(LiveEventType type) const;
    List& list(LiveEventType type);
    bool isLoading() const { return pending > 0; }
    // Every list answered code 1: nothing to show at all.
    bool allListsEmpty() const { return live.code == 1 && upcoming.code == 1 && missed.code == 1; }

    bool operator==(const LiveEventHomeState&) const = default;
};

} // namespace orvo
