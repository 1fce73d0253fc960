#pragma once

#include <optional>
#include <string>

namespace orvo {

// One programme row of a channel as the live-TV screens show it, built from the cached schedule.
struct ChannelModel {
    std::optional<std::string> channelDate;
    std::optional<std::string> channel;
    std::optional<std::string> title;
    std::optional<std::string> startTime;
    std::optional<std::string> endTime;
    std::optional<std::string> titleNext;
    std::optional<std::string> startTimeNext;
    std::string endTimeNext;

    bool operator==(const ChannelModel&) const = default;
};

} // namespace orvo
