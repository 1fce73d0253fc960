/*
 * Holds one clip of a list answer as a flat record of optional fields, beside a compile-time table
 * that pairs each JSON key with the member it fills.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One clip of a programme. Picture fields hold paths below the answer's meta image path.
struct DataClip {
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

    // Decoding goes by this table, not by member names: a new field without an entry here stays
    // empty. The table has to follow the fields, since a static member's initializer sees only
    // members declared above it.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &DataClip::id), kits::json::key("program_id", &DataClip::programID),
        kits::json::key("program_title", &DataClip::programTitle), kits::json::key("title", &DataClip::title),
        kits::json::key("portrait_image", &DataClip::portraitImage),
        kits::json::key("landscape_image", &DataClip::landscapeImage),
        kits::json::key("summary", &DataClip::summary),
        kits::json::key("release_date", &DataClip::releaseDate),
        kits::json::key("duration", &DataClip::duration), kits::json::key("link_video", &DataClip::linkVideo),
        kits::json::key("share_link", &DataClip::shareLink));

    // An absent field differs from an empty string or 0.
    bool operator==(const DataClip&) const = default;
};

} // namespace orvo
