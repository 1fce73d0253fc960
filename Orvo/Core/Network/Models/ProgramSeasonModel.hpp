#pragma once

#include "Core/Network/Models/ItemProgramSeasonModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer to a programme's season list: only the status block is required.
struct ProgramSeasonModel {
    std::optional<std::vector<ItemProgramSeasonModel>> data;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ProgramSeasonModel::data),
                                                     kits::json::key("status", &ProgramSeasonModel::status));

    bool operator==(const ProgramSeasonModel&) const = default;
};

} // namespace orvo
