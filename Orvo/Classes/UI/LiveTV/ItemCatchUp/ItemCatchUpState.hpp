#pragma once

#include "Core/Network/Models/ItemScheduleModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the catch-up page knows: its place among the screen's pages, the channel it lists, the day
// shown with its programmes, and the programme picked last.
struct ItemCatchUpState {
    int index = 0;
    std::optional<std::vector<ItemScheduleModel>> itemScheduleModel;
    // The channel's schedule code, number and display name.
    std::string itemCatchUpTypeDelegate = "orvo";
    std::int64_t itemCatchUpChannelId = 1;
    std::optional<std::string> selectedChannelName;
    // The day shown, as the date button names it.
    std::string selectedDate;
    std::optional<ItemScheduleModel> selectedCatchup;
    std::string selectedTitle;
};

} // namespace orvo
