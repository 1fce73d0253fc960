/*
 * Turns raw numbers into channels and channels into text.
 */
#include "Core/Network/Models/ChannelTvId.hpp"

namespace orvo {

std::optional<ChannelTvId> channelTvId(std::int64_t rawValue) {
    // These bounds mirror the enum's values, so 0 and 5 give none; a fifth channel must raise the
    // upper one.
    if (rawValue < 1 || rawValue > 4) {
        return std::nullopt;
    }
    return static_cast<ChannelTvId>(rawValue);
}

std::string_view description(ChannelTvId channel) {
    switch (channel) {
    case ChannelTvId::Orvo:
        return "Orvo";
    case ChannelTvId::Kavi:
        return "Kavi";
    case ChannelTvId::Pelo:
        return "Pelo";
    case ChannelTvId::Varo:
        return "Varo";
    }
    return "Orvo";
}

} // namespace orvo
