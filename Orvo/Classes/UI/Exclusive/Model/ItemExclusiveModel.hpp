/*
 * Holds one exclusive item as plain values and ties its fields to snake_case JSON names through a
 * key table. The optional members are the ones an answer may leave out; the others stand for
 * required keys.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One exclusive item: a photo set ("photo") or a video ("episode", "extra", "clip", "catchup").
// A required key missing or null fails the whole page.
struct ItemExclusiveModel {
    std::int64_t programId = 0;
    std::optional<std::string> programTitle;
    std::string programIcon;
    std::int64_t id = 0;
    std::string title;
    std::optional<std::string> portraitImage;
    std::optional<std::string> landscapeImage;
    std::optional<std::string> summary;
    std::optional<std::string> linkVideo;
    std::optional<std::string> listImage;
    std::int64_t createdAt = 0;
    std::string type;
    std::optional<std::string> shareLink;
    // Not optional, so the key "images" has to be present for a video as well as for a photo set.
    std::vector<std::string> images;

    // A new field takes part in the JSON mapping only after it gets an entry here.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("program_id", &ItemExclusiveModel::programId),
        kits::json::key("program_title", &ItemExclusiveModel::programTitle),
        kits::json::key("program_icon", &ItemExclusiveModel::programIcon),
        kits::json::key("id", &ItemExclusiveModel::id), kits::json::key("title", &ItemExclusiveModel::title),
        kits::json::key("portrait_image", &ItemExclusiveModel::portraitImage),
        kits::json::key("landscape_image", &ItemExclusiveModel::landscapeImage),
        kits::json::key("summary", &ItemExclusiveModel::summary),
        kits::json::key("link_video", &ItemExclusiveModel::linkVideo),
        kits::json::key("list_image", &ItemExclusiveModel::listImage),
        kits::json::key("created_at", &ItemExclusiveModel::createdAt),
        kits::json::key("type", &ItemExclusiveModel::type),
        kits::json::key("share_link", &ItemExclusiveModel::shareLink),
        kits::json::key("images", &ItemExclusiveModel::images));

    // Two empty optionals compare equal, while an empty one differs from one holding "". The image
    // lists must match in length, order and content.
    bool operator==(const ItemExclusiveModel&) const = default;
};

} // namespace orvo
