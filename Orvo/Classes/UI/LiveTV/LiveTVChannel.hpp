#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// One of the four channels of the live-TV screen: its number (the channel tab's tag), its tab
// title, its chat's document-store collection and its schedule's code.
struct LiveTVChannel {
    std::int64_t number = 0;
    const char* title = "";
    const char* chat = "";
    const char* code = "";
};

// The channels in the tab bar's order: Orvo (1), Kavi (2), Pelo (3), Varo (4).
const std::vector<LiveTVChannel>& liveTVChannels();

// The channel of `number`, or none.
const LiveTVChannel* liveTVChannel(std::int64_t number);

// A channel's or a recording's number as the screen is handed it: whole decimal text, or none.
std::optional<std::int64_t> liveTVNumber(const std::string& text);

} // namespace orvo
