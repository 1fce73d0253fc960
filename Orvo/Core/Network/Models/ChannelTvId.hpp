#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvo {

// The four television channels, by their numeric channel id (a stream link's `tvId`).
enum class ChannelTvId : std::int64_t { Orvo = 1, Kavi = 2, Pelo = 3, Varo = 4 };

// The channel of a raw id; none outside 1 to 4.
std::optional<ChannelTvId> channelTvId(std::int64_t rawValue);

// The channel's text form: its case name ("Orvo", "Kavi", "Pelo", "Varo").
std::string_view description(ChannelTvId channel);

} // namespace orvo
