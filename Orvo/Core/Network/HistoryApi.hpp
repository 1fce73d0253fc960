#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The user's watch history.
struct HistoryApi : EndpointTarget<HistoryApi> {
    // POST /history with {"id", "type", "last_duration"}: the watch position of one item, in seconds.
    struct postHistory {
        std::int64_t id = 0;
        std::string type;
        std::int64_t lastDuration = 0;
    };

    using Case = std::variant<postHistory>;

    Case value;

    template <CaseOf<Case> C> HistoryApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
