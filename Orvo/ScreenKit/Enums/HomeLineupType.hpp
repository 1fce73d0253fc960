#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvo {

// The home page's lineup types by index; the first three are the fixed sections (header, sticky
// banner, story slider) put before the fetched lineups.
inline constexpr std::array<std::string_view, 20> kHomeLineupTypes{
    "HEADER",
    "STICKY",
    "SLIDER_STORY",
    "landscape_large",
    "portrait",
    "landscape_219",
    "landscape_mini_wt",
    "landscape_mini",
    "square_mini",
    "square",
    "portrait_short",
    "portrait_disc",
    "square_list_audio",
    "landscape_news",
    "square_list_news",
    "tag",
    "landscape_zap_competition",
    "portrait_zap",
    "landscape_mini_live",
    "landscape_large_ws",
};

// The lineup type string at `index`; none outside the table.
constexpr std::optional<std::string_view> homeLineupType(int index) {
    if (index < 0 || index >= static_cast<int>(kHomeLineupTypes.size())) {
        return std::nullopt;
    }
    return kHomeLineupTypes[static_cast<std::size_t>(index)];
}

// The channel codes of the live-TV screen by index.
inline constexpr std::array<std::string_view, 4> kLiveChannelCodes{"orvo", "pelotv", "kavi", "varo"};

} // namespace orvo
