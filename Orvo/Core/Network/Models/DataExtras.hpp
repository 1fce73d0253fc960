/*
 * Holds one extra of a programme as optional fields and maps each to its JSON key. ExtrasModel
 * wraps a list of them with the meta and status blocks.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One extra of a programme. Picture fields hold paths below the answer's meta image path.
struct DataExtras {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> programID;
    std::optional<std::string> title;
    std::optional<std::string> portraitImage;
    std::optional<std::string> landscapeImage;
    std::optional<std::string> summary;
    std::optional<std::string> programTitle;
    // The type of an extra arrives as a number and a name under separate keys, and either may come
    // without the other.
    std::optional<std::int64_t> typeID;
    std::optional<std::string> typeName;
    std::optional<std::string> linkVideo;
    std::optional<std::string> shareLink;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &DataExtras::id), kits::json::key("program_id", &DataExtras::programID),
        kits::json::key("program_title", &DataExtras::programTitle),
        kits::json::key("title", &DataExtras::title),
        kits::json::key("portrait_image", &DataExtras::portraitImage),
        kits::json::key("landscape_image", &DataExtras::landscapeImage),
        kits::json::key("summary", &DataExtras::summary), kits::json::key("type_id", &DataExtras::typeID),
        kits::json::key("type_name", &DataExtras::typeName),
        kits::json::key("link_video", &DataExtras::linkVideo),
        kits::json::key("share_link", &DataExtras::shareLink));

    // Being defaulted, the comparison takes in new fields by itself; the key table above does not.
    bool operator==(const DataExtras&) const = default;
};

} // namespace orvo
