#pragma once

#include "Classes/UGC/TalentCompetition/Model/PaginationCompetitionTalentModel.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewCompetitionEntityModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The paging of the user's own lists: four required integers, required inside "meta".
using PaginationUsersTalentNewCompetitionModel = PaginationCompetitionTalentModel;
using MetaUsersTalentNewCompetitionModel = MetaCompetitionTalentModel;

// The answer of the user's own competitions.
struct UsersTalentNewCompetitionEntity {
    std::optional<std::vector<UsersTalentNewCompetitionEntityModel>> data;
    std::optional<MetaUsersTalentNewCompetitionModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &UsersTalentNewCompetitionEntity::data),
                        kits::json::key("meta", &UsersTalentNewCompetitionEntity::meta),
                        kits::json::key("status", &UsersTalentNewCompetitionEntity::status));

    bool operator==(const UsersTalentNewCompetitionEntity&) const = default;
};

} // namespace orvo
