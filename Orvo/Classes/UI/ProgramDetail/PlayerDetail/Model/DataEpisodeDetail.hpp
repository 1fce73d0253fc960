/*
 * Holds one episode's own fields and ties each to its JSON key; unlike the clip and extra blocks
 * it also carries two images, the season and episode numbers, a download value and a genre.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The detail block of one episode. Every field but `genre` is required.
struct DataEpisodeDetail {
    std::int64_t id = 0;
    std::int64_t programID = 0;
    std::string title;
    std::string portraitImage;
    std::string landscapeImage;
    std::string summary;
    std::int64_t season = 0;
    std::int64_t episode = 0;
    std::int64_t isDownload = 0;
    std::string shareLink;
    // None is kept apart from an empty genre, and the two compare unequal.
    std::optional<std::string> genre;

    // A field added above needs its pair here as well: without one it keeps its default after
    // decoding, while operator== goes on comparing it.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &DataEpisodeDetail::id),
                        kits::json::key("program_id", &DataEpisodeDetail::programID),
                        kits::json::key("title", &DataEpisodeDetail::title),
                        kits::json::key("portrait_image", &DataEpisodeDetail::portraitImage),
                        kits::json::key("landscape_image", &DataEpisodeDetail::landscapeImage),
                        kits::json::key("summary", &DataEpisodeDetail::summary),
                        kits::json::key("season", &DataEpisodeDetail::season),
                        kits::json::key("episode", &DataEpisodeDetail::episode),
                        kits::json::key("is_download", &DataEpisodeDetail::isDownload),
                        kits::json::key("share_link", &DataEpisodeDetail::shareLink),
                        kits::json::key("genre", &DataEpisodeDetail::genre));

    bool operator==(const DataEpisodeDetail&) const = default;
};

} // namespace orvo
