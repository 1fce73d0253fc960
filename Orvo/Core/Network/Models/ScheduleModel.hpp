/*
 * Wraps a list of schedule items and the status block under two optional keys, so that an answer
 * carrying only a status still decodes.
 */
#pragma once

#include "Core/Network/Models/ItemScheduleModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// A channel's schedule of one day.
struct ScheduleModel {
    // A missing list and an empty one stay distinct: nullopt does not compare equal to an empty
    // vector.
    std::optional<std::vector<ItemScheduleModel>> data;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ScheduleModel::data),
                                                     kits::json::key("status", &ScheduleModel::status));

    bool operator==(const ScheduleModel&) const = default;
};

} // namespace orvo
