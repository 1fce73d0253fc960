#pragma once

#include "Classes/UI/More/MyList/Model/CheckMyListModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListByProgramModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvo {

// What the bookmark presenter knows: the list of bookmarked programmes it was last given, and how
// each of its requests went last (on its way, the answer, or the failure's text: a transport or
// decode failure's, else the service's message).
struct MyListState {
    // A sorted list asks for its first 50 programmes.
    static constexpr std::int64_t kSortLength = 50;

    // The last list of bookmarked programmes accepted (plain, sorted or latest); none before it.
    std::optional<MyListModel> list;
    // The last list load: on its way, the number of programmes it brought, or the failure's text.
    std::optional<LoadState<std::size_t>> listLoad;
    std::optional<LoadState<MyListByProgramModel>> byProgram;
    std::optional<LoadState<CheckMyListModel>> check;
    // The last add or remove: on its way, whether the item is now on the list, or the failure's text.
    std::optional<LoadState<bool>> change;

    // The bookmarked programmes of the last list, or none.
    const std::vector<MyListDataModel>& programmes() const {
        static const std::vector<MyListDataModel> kNone;
        return list && list->data ? *list->data : kNone;
    }
};

} // namespace orvo
