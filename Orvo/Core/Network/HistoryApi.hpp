#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The user's watch history: reading it whole, by page and sorted, clearing it, recording a watch
// position, and putting a history item on or off the user's list.
struct HistoryApi : EndpointTarget<HistoryApi> {
    using Integer = std::int64_t;

    struct getHistoryPage {
        Integer page = 0, length = 0;
    };
    struct getHistoryByOrder {
        Integer page = 0, length = 0;
        std::string dir;
    };
    struct getHistoryByLatest {
        Integer page = 0, length = 0;
        std::string order;
    };
    // POST /history with {"id", "type", "last_duration"}: the watch position of one item, in seconds.
    struct postHistory {
        Integer id = 0;
        std::string type;
        Integer lastDuration = 0;
    };
    struct addBookmarkPage {
        Integer id = 0;
        std::string type;
    };
    // A DELETE whose two parameters travel in the query.
    struct removeBookmarkPage {
        Integer id = 0;
        std::string type;
    };
    struct getHistory {};
    struct removeHistory {};

    using Case = std::variant<getHistoryPage, getHistoryByOrder, getHistoryByLatest, postHistory,
                              addBookmarkPage, removeBookmarkPage, getHistory, removeHistory>;

    Case value;

    template <CaseOf<Case> C> HistoryApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
