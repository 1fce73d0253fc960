#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/Model/DataEventHome.hpp"
#include "Classes/UI/LiveEvent/Model/MetaEventHome.hpp"

#include <optional>
#include <vector>

namespace orvo {

// What the live-event screen's grid shows: the selected tab's events, the meta block every tile is
// given, and the list's kind (a past event's tile has no caption). `failed` is the empty state the
// service's code 1 asks for instead of the grid.
struct LiveEventGrid {
    LiveEventType type = LiveEventType::liveEvent;
    std::optional<MetaEventHome> meta;
    std::vector<DataEventHome> rows;
    bool failed = false;

    bool operator==(const LiveEventGrid&) const = default;
};

} // namespace orvo
