#pragma once

#include "Core/Network/Models/AgeRestrictionProgramDetailModel.hpp"
#include "Core/Network/Models/GenreProgramDetailModel.hpp"
#include "Core/Network/Models/StaringProgramDetailModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One programme: its texts, pictures (file names below the answer's image path), channel, type,
// cast, age ratings, genres, trailer and share link. Only `id` is required.
struct ItemProgramDetailModel {
    std::int64_t id = 0;
    std::optional<std::string> title;
    std::optional<std::string> summary;
    std::optional<std::int64_t> starRating;
    std::optional<std::int64_t> releaseDate;
    std::optional<std::string> iconImage;
    std::optional<std::string> category;
    std::optional<std::int64_t> tvId;
    std::optional<std::string> tvName;
    std::optional<std::int64_t> programTypeId;
    std::optional<std::string> programTypeName;
    std::optional<std::string> potraitImage;
    std::optional<std::string> landscapeImage;
    std::optional<std::string> trailerUrl;
    std::optional<std::string> shareLink;
    std::optional<bool> showAlturaDisclaimer;
    std::optional<std::vector<StaringProgramDetailModel>> starring;
    std::optional<std::vector<AgeRestrictionProgramDetailModel>> ageRestriction;
    std::optional<std::vector<GenreProgramDetailModel>> genre;

    using M = ItemProgramDetailModel;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &M::id), kits::json::key("title", &M::title),
        kits::json::key("summary", &M::summary), kits::json::key("category", &M::category),
        kits::json::key("star_rating", &M::starRating), kits::json::key("release_date", &M::releaseDate),
        kits::json::key("icon_image", &M::iconImage), kits::json::key("tv_id", &M::tvId),
        kits::json::key("tv_name", &M::tvName), kits::json::key("program_type_id", &M::programTypeId),
        kits::json::key("program_type_name", &M::programTypeName),
        kits::json::key("portrait_image", &M::potraitImage),
        kits::json::key("landscape_image", &M::landscapeImage), kits::json::key("starring", &M::starring),
        kits::json::key("age_restriction", &M::ageRestriction), kits::json::key("genre", &M::genre),
        kits::json::key("trailer_url", &M::trailerUrl), kits::json::key("share_link", &M::shareLink),
        kits::json::key("show_altura_disclaimer", &M::showAlturaDisclaimer));

    bool operator==(const ItemProgramDetailModel&) const = default;
};

} // namespace orvo
