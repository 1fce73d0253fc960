#pragma once

#include "App/Base/BaseViewController.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpProtocol.hpp"
#include "Core/Network/Models/ItemScheduleModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class LiveTVViewController;

// The live-TV screen's second page: a channel's catch-up schedule.
class ItemCatchUpController : public BaseViewController, public ItemCatchUpProtocol {
public:
    ItemCatchUpController();

    int index = 0;
    platform::WeakRef<LiveTVViewController> delegate;
    std::optional<std::vector<ItemScheduleModel>> itemScheduleModel;
    std::optional<ItemScheduleModel> selectedCatchup;
    std::string itemCatchUpTypeDelegate = "orvo";
    std::int64_t itemCatchUpChannelId = 1;
    std::optional<std::string> selectedChannelName;

    // Switches the page to a channel without loading anything.
    void setChannel(std::int64_t channelId, const std::optional<std::string>& code,
                    const std::optional<std::string>& name);
    // Plays the row `row` of the schedule.
    void didSelectCatchUp(std::size_t row);
    // Asks for the stream link of the catch-up programme `id` (opened from the home banner).
    void requestCatchUpLink(std::int64_t id);
};

} // namespace orvo
