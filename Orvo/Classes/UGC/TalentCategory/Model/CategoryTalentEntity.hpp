/*
 * Describes the category list's answer and its JSON keys. Each block may be absent on its own, so
 * readers must test data and status separately.
 */
#pragma once

#include "Classes/UGC/TalentCategory/Model/CategoryTalentEntityModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// The answer of the upload category list; its "meta" is text.
struct CategoryTalentEntity {
    std::optional<std::vector<CategoryTalentEntityModel>> data;
    std::optional<std::string> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &CategoryTalentEntity::data),
                        kits::json::key("meta", &CategoryTalentEntity::meta),
                        kits::json::key("status", &CategoryTalentEntity::status));

    // Compares all three blocks, and an absent block differs from a present but empty one.
    bool operator==(const CategoryTalentEntity&) const = default;
};

} // namespace orvo
