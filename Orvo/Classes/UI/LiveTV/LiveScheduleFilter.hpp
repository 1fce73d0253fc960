#pragma once

#include "Core/Network/Models/ChannelModel.hpp"

#include <string>
#include <vector>

namespace orvo {

// The rows the live page lists: from the cached schedule of one channel (start-time order), the
// programme on air and those still to come, as times of day read with "HH:mm" in locale "id". A
// time that does not read counts as the current date and time. Each row taken carries the code as
// `channel` and its title and times in the "next" fields.
std::vector<ChannelModel> liveScheduleRows(const std::vector<ChannelModel>& cached,
                                           const std::string& channelCode);

} // namespace orvo
