#pragma once

#include "Classes/UGC/TalentSearch/Model/UserSearchTalentNewEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What a follower or following list is opened with: whose list, and which of the two (either may
// be missing, and then nothing can be asked).
struct TalentUserFollowInput {
    std::optional<std::int64_t> userID;
    std::optional<bool> isFollowers;
};

// What a follower or following list shows: the rows received (or the empty view's text), whether a
// request is on its way, and the search text that filters the rows by name.
struct TalentUserFollowState {
    using Rows = std::vector<UserSearchTalentNewEntityModel>;

    TalentUserFollowInput opened;
    bool isLoading = false;
    LoadState<Rows> list = LoadState<Rows>::loading();
    std::string filter;

    // Every row received, or none.
    const Rows& rows() const {
        static const Rows kNone;
        const auto* received = list.value();
        return received ? *received : kNone;
    }
    // The rows whose name contains the search text, in any case (all of them without one).
    Rows shownRows() const;
};

} // namespace orvo
