/*
 * Carries one search hit from its JSON form to the code that shows it, with a key table that ties
 * each member to its name in the answer. Plain members have to be in the answer, while the
 * optional ones may be missing and are then unset.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One hit of a keyword search (a programme, or a photo gallery with its pictures in
// `subImageArray`).
struct ItemSearchResultModel {
    std::string type;
    std::int64_t id = 0;
    // Unset when the hit has no title of its own; the programme's title below is required and can
    // be relied on.
    std::optional<std::string> title;
    std::int64_t programId = 0;
    std::string programTitle;
    std::string iconImage;
    std::optional<std::string> landscapeImage;
    // The member's spelling differs from its key, "portrait_image"; only the key has to match the
    // answer.
    std::optional<std::string> potraitImage;
    std::int64_t releaseDate = 0;
    std::int64_t season = 0;
    std::int64_t episode = 0;
    std::string summary;
    std::int64_t totalImage = 0;
    // Read from the singular key "sub_image", though it holds a list.
    std::optional<std::vector<std::string>> subImageArray;
    std::optional<std::string> label;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("type", &ItemSearchResultModel::type),
                        kits::json::key("id", &ItemSearchResultModel::id),
                        kits::json::key("title", &ItemSearchResultModel::title),
                        kits::json::key("program_id", &ItemSearchResultModel::programId),
                        kits::json::key("program_title", &ItemSearchResultModel::programTitle),
                        kits::json::key("icon_image", &ItemSearchResultModel::iconImage),
                        kits::json::key("landscape_image", &ItemSearchResultModel::landscapeImage),
                        kits::json::key("portrait_image", &ItemSearchResultModel::potraitImage),
                        kits::json::key("release_date", &ItemSearchResultModel::releaseDate),
                        kits::json::key("season", &ItemSearchResultModel::season),
                        kits::json::key("episode", &ItemSearchResultModel::episode),
                        kits::json::key("summary", &ItemSearchResultModel::summary),
                        kits::json::key("total_image", &ItemSearchResultModel::totalImage),
                        kits::json::key("sub_image", &ItemSearchResultModel::subImageArray),
                        kits::json::key("label", &ItemSearchResultModel::label));

    // Compares member by member, so a new member joins the comparison by itself but still needs
    // its own entry in the key table.
    bool operator==(const ItemSearchResultModel&) const = default;
};

} // namespace orvo
