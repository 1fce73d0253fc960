/*
 * Holds one episode as optional fields plus the table of JSON keys that fills them. EpisodeModel
 * carries a list of these next to the meta block whose image path completes the picture fields.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One episode of a programme. Picture fields hold paths below the answer's meta image path.
struct DataEpisode {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> programID;
    std::optional<std::string> title;
    std::optional<std::string> portraitImage;
    std::optional<std::string> landscapeImage;
    std::optional<std::string> summary;
    std::optional<std::string> programTitle;
    // A missing season or episode number stays absent rather than becoming 0, so readers must test
    // it before use.
    std::optional<std::int64_t> season;
    std::optional<std::int64_t> episode;
    std::optional<std::string> linkVideo;
    std::optional<std::string> shareLink;

    // The key program_title comes before title here but after it among the members; each entry
    // binds by member pointer, so the two orders need not match.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &DataEpisode::id), kits::json::key("program_id", &DataEpisode::programID),
        kits::json::key("program_title", &DataEpisode::programTitle),
        kits::json::key("title", &DataEpisode::title),
        kits::json::key("portrait_image", &DataEpisode::portraitImage),
        kits::json::key("landscape_image", &DataEpisode::landscapeImage),
        kits::json::key("summary", &DataEpisode::summary), kits::json::key("season", &DataEpisode::season),
        kits::json::key("episode", &DataEpisode::episode),
        kits::json::key("link_video", &DataEpisode::linkVideo),
        kits::json::key("share_link", &DataEpisode::shareLink));

    bool operator==(const DataEpisode&) const = default;
};

} // namespace orvo
