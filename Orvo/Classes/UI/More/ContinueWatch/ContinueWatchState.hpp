#pragma once

#include "Classes/UI/More/ContinueWatch/Model/ItemContinueWatchPageModel.hpp"
#include "Classes/UI/More/ListPaging.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the Continue Watch screen shows: its rows and where their paging stands, and how its last
// load and removal went.
struct ContinueWatchState {
    static constexpr std::int64_t kPageLength = 10;

    ListPaging<ItemContinueWatchPageModel> paging;
    // The base of the picture addresses, from the last page shown.
    std::optional<std::string> imagePath;
    // The last load of the list: on its way, the number of rows it brought, or the failure's text.
    std::optional<LoadState<std::size_t>> list;
    // The last removal of an item: on its way, done, or the failure's text.
    std::optional<LoadState<bool>> removal;
};

} // namespace orvo
