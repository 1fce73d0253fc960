#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Core/Network/Models/ItemProgramDetailModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the rate screen was opened with and how its requests went: the item to rate and its kind,
// the programme record and context of the analytics event, the rating sent last (on its way, the
// status stored, or the failure's text) and the current rating read.
struct RateState {
    std::optional<std::int64_t> programId;
    std::optional<std::string> contentType;
    std::optional<ItemProgramDetailModel> programme;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;

    std::optional<LoadState<std::string>> rating;
    std::optional<LoadState<std::string>> current;
};

} // namespace orvo
