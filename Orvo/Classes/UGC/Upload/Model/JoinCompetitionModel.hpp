#pragma once

#include "Classes/UGC/Upload/Model/JoinCompetition.hpp"
#include "Core/Network/Models/MetaStoryModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The answer of the join request; only the status code decides (200 lets the user in).
struct JoinCompetitionModel {
    std::optional<JoinCompetition> data;
    std::optional<MetaStoryModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &JoinCompetitionModel::data),
                        kits::json::key("meta", &JoinCompetitionModel::meta),
                        kits::json::key("status", &JoinCompetitionModel::status));

    bool operator==(const JoinCompetitionModel&) const = default;
};

} // namespace orvo
