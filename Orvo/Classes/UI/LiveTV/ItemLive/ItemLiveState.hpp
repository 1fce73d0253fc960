#pragma once

#include "Core/Network/Models/ChannelModel.hpp"
#include "Core/Storage/ProfileModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the live page knows: its place among the screen's pages, the signed-in profile when it
// last appeared, the channel it shows (its chat document, number, share name and address) and the
// channel's programmes from the one on air on.
struct ItemLiveState {
    int index = 0;
    std::optional<ProfileModel> isLogin;
    std::string channelTypeDelegate;
    std::optional<std::vector<ChannelModel>> itemChannelsModel;
    std::int64_t selectedTvId = 1;
    std::string liveTvShareUrl;
    std::string channelShare;
};

} // namespace orvo
