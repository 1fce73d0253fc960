#pragma once

#include "Classes/UI/More/ListPaging.hpp"
#include "Classes/UI/More/MyListDetail/Model/MyListDetailDataModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the my-list detail screen is opened with: the programme and its title.
struct MyListDetailInput {
    std::int64_t programmeId = 0;
    std::string title;
};

// What the my-list detail screen shows: the programme's items on the list and where their paging
// stands, the order chosen, and how its last load and removal went.
struct MyListDetailState {
    static constexpr std::int64_t kPageLength = 10;

    MyListDetailInput input;
    ListPaging<MyListDetailDataModel> paging;
    // "all" (the service's order), "ASC" (A-Z) or "date" (latest first).
    std::string order = "all";
    // The pages the service says there are; paging in its own order stops after the last.
    std::int64_t totalPage = 10;
    // The base of the picture addresses, from the last page shown.
    std::optional<std::string> imagePath;
    // The last load of the list: on its way, the number of rows it brought, or the failure's text.
    std::optional<LoadState<std::size_t>> list;
    // The last removal of an item: on its way, done, or the failure's text.
    std::optional<LoadState<bool>> removal;
};

} // namespace orvo
