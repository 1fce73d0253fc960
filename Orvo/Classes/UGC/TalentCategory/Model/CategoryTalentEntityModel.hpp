/*
 * Describes one category row and its JSON keys. Each field may be missing, so a partly filled row
 * still has a place in the list.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One category of the competitions that take uploads now.
struct CategoryTalentEntityModel {
    std::optional<std::int64_t> competitionID;
    std::optional<std::int64_t> categoryID;
    // The sheet draws a missing name as an empty, still tappable row.
    std::optional<std::string> name;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("competition_id", &CategoryTalentEntityModel::competitionID),
                        kits::json::key("category_id", &CategoryTalentEntityModel::categoryID),
                        kits::json::key("name", &CategoryTalentEntityModel::name));

    bool operator==(const CategoryTalentEntityModel&) const = default;
};

} // namespace orvo
