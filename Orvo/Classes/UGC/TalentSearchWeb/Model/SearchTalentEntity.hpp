/*
 * Maps a JSON answer onto plain structs: a list of ids, paging numbers, two media paths and a
 * status. Each struct pairs its fields with their JSON names in a static jsonKeys tuple, and
 * SearchTalentEntity nests the others, so its mapping reaches the paging numbers through meta. The
 * fields are all optional, so a value that is absent stays apart from a real zero or an empty
 * text.
 */
#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

struct SearchTalentEntityModel {
    std::optional<std::int64_t> id;
    // The tuple has to follow the fields: a static member's initializer can name only members
    // declared above it.
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("id", &SearchTalentEntityModel::id));
};

struct PaginationSearchTalentModel {
    std::optional<std::int64_t> currentPage;
    std::optional<std::int64_t> perPage;
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> totalPage;
    // JSON names are spelled out because they differ from the fields, as "total_page" does from
    // totalPage; renaming a field leaves the wire name alone.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("current_page", &PaginationSearchTalentModel::currentPage),
                        kits::json::key("per_page", &PaginationSearchTalentModel::perPage),
                        kits::json::key("total", &PaginationSearchTalentModel::total),
                        kits::json::key("total_page", &PaginationSearchTalentModel::totalPage));
};

struct MetaSearchTalentModel {
    std::optional<PaginationSearchTalentModel> pagination;
    std::optional<std::string> imagePath;
    std::optional<std::string> videoPath;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaSearchTalentModel::pagination),
                        kits::json::key("image_path", &MetaSearchTalentModel::imagePath),
                        kits::json::key("video_path", &MetaSearchTalentModel::videoPath));
};

// A search answer record that no request of the web search uses; the presenter keeps an empty slot.
struct SearchTalentEntity {
    std::optional<std::vector<SearchTalentEntityModel>> data;
    std::optional<MetaSearchTalentModel> meta;
    std::optional<StatusModel> status;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &SearchTalentEntity::data),
                                                     kits::json::key("meta", &SearchTalentEntity::meta),
                                                     kits::json::key("status", &SearchTalentEntity::status));
};

} // namespace orvo
