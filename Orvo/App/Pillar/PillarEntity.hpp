/*
 * Holds the pillar list answer as plain values, with jsonKeys tables that pair each JSON name with
 * its member. Every member is optional, so a value that is absent stays distinct from a zero id or
 * an empty list.
 */
#pragma once

#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

struct PillarEntityModel {
    std::optional<std::int64_t> id;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("id", &PillarEntityModel::id));

    bool operator==(const PillarEntityModel&) const = default;
};

// A list answer of pillar entries.
struct PillarEntity {
    std::optional<std::vector<PillarEntityModel>> data;
    std::optional<Meta> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &PillarEntity::data),
                                                     kits::json::key("meta", &PillarEntity::meta),
                                                     kits::json::key("status", &PillarEntity::status));

    // Compares member by member: an absent data list is not equal to a present but empty one.
    bool operator==(const PillarEntity&) const = default;
};

} // namespace orvo
