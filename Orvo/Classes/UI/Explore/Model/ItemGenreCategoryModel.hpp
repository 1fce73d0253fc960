#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One item of a genre list: a programme, or an episode, extra, clip or photo gallery of one. Its
// pictures are file names below the answer's image path; `image` of a photo item may list several,
// separated by commas.
struct ItemGenreCategoryModel {
    std::int64_t id = 0;
    std::string title;
    std::string iconImage;
    std::string potraitImage;
    std::optional<std::string> image;
    std::optional<std::int64_t> totalImage;
    std::optional<std::int64_t> releaseDate;
    std::optional<std::int64_t> programId;
    std::optional<std::string> programTitle;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &ItemGenreCategoryModel::id),
                        kits::json::key("title", &ItemGenreCategoryModel::title),
                        kits::json::key("icon_image", &ItemGenreCategoryModel::iconImage),
                        kits::json::key("portrait_image", &ItemGenreCategoryModel::potraitImage),
                        kits::json::key("image", &ItemGenreCategoryModel::image),
                        kits::json::key("total_image", &ItemGenreCategoryModel::totalImage),
                        kits::json::key("release_date", &ItemGenreCategoryModel::releaseDate),
                        kits::json::key("program_id", &ItemGenreCategoryModel::programId),
                        kits::json::key("program_title", &ItemGenreCategoryModel::programTitle));

    bool operator==(const ItemGenreCategoryModel&) const = default;
};

} // namespace orvo
