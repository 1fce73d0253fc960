#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// One channel of the schedule page: its tab name, number and schedule code.
struct NewLiveTVChannelEntry {
    std::string_view tabName;
    int number;
    std::string_view code;
};

inline constexpr std::array<NewLiveTVChannelEntry, 4> kNewLiveTVChannels{{
    {"Orvo", 1, "orvo"},
    {"Kavi", 2, "kavi"},
    {"Pelo", 3, "pelotv"},
    {"Varo", 4, "varo"},
}};

// The entry whose tab name is `tabName` (compared exactly), or none.
inline std::optional<NewLiveTVChannelEntry> newLiveTVChannel(std::string_view tabName) {
    for (const auto& entry : kNewLiveTVChannels) {
        if (entry.tabName == tabName) {
            return entry;
        }
    }
    return std::nullopt;
}

// The entry of channel `number` (1 to 4), or none.
inline std::optional<NewLiveTVChannelEntry> newLiveTVChannel(int number) {
    if (number < 1 || number > static_cast<int>(kNewLiveTVChannels.size())) {
        return std::nullopt;
    }
    return kNewLiveTVChannels[static_cast<std::size_t>(number - 1)];
}

} // namespace orvo
