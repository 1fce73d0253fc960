/*
 * Describes one item of a player-detail list and ties its fields to their JSON keys. Because every
 * field is optional, an item with gaps still decodes, and code that reads one must check each
 * field before using it. PlayerDetailEntity holds a vector of these.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One playable item of a programme as a player-detail list gives it. Every field may be absent.
struct PlayerDetailEntityModel {
    // Even the id may be none, so it cannot be relied on to tell items apart: two items without
    // one compare equal when their other fields match.
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> programID;
    std::optional<std::string> title;
    std::optional<std::string> portraitImage;
    std::optional<std::string> landscapeImage;
    std::optional<std::string> summary;
    std::optional<std::string> programTitle;
    std::optional<std::int64_t> releaseDate;
    std::optional<std::int64_t> duration;
    std::optional<std::string> linkVideo;
    std::optional<std::string> shareLink;

    // Visited in this order, which differs from the fields' order.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &PlayerDetailEntityModel::id),
                        kits::json::key("program_id", &PlayerDetailEntityModel::programID),
                        kits::json::key("program_title", &PlayerDetailEntityModel::programTitle),
                        kits::json::key("title", &PlayerDetailEntityModel::title),
                        kits::json::key("portrait_image", &PlayerDetailEntityModel::portraitImage),
                        kits::json::key("landscape_image", &PlayerDetailEntityModel::landscapeImage),
                        kits::json::key("summary", &PlayerDetailEntityModel::summary),
                        kits::json::key("release_date", &PlayerDetailEntityModel::releaseDate),
                        kits::json::key("duration", &PlayerDetailEntityModel::duration),
                        kits::json::key("link_video", &PlayerDetailEntityModel::linkVideo),
                        kits::json::key("share_link", &PlayerDetailEntityModel::shareLink));

    // None equals none, but it differs from 0 and from an empty string, so a missing duration and
    // a duration of 0 make two items unequal.
    bool operator==(const PlayerDetailEntityModel&) const = default;
};

} // namespace orvo
