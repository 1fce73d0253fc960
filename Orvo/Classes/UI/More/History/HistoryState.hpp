#pragma once

#include "Classes/UI/More/History/Model/HistoryListModel.hpp"
#include "Classes/UI/More/ListPaging.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the history screen shows: its rows and where their paging stands, the order chosen, and
// how its last load, bookmark change and clearing went.
struct HistoryState {
    static constexpr std::int64_t kPageLength = 10;

    ListPaging<HistoryListModel> paging;
    // "all" (the service's order), "ASC" (A-Z) or "date" (latest first).
    std::string order = "all";
    // The base of the picture addresses, from the last page shown.
    std::optional<std::string> imagePath;
    // The last load of the list: on its way, the number of rows it brought, or the failure's text.
    std::optional<LoadState<std::size_t>> list;
    // The last bookmark change: on its way, whether the item is now on the list, or the failure's
    // text.
    std::optional<LoadState<bool>> bookmark;
    // The last clearing of the history: on its way, done, or the failure's text.
    std::optional<LoadState<bool>> clearing;
};

} // namespace orvo
