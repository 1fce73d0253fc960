#pragma once

#include "Classes/UGC/TalentCompetition/Model/PaginationCompetitionTalentModel.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewTaskEntityModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The paging of the task list: four required integers, required inside "meta".
using PaginationUsersTalentNewTaskModel = PaginationCompetitionTalentModel;
using MetaUsersTalentNewTaskModel = MetaCompetitionTalentModel;

// The answer of the user's own task list.
struct UsersTalentNewTaskEntity {
    std::optional<std::vector<UsersTalentNewTaskEntityModel>> data;
    std::optional<MetaUsersTalentNewTaskModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &UsersTalentNewTaskEntity::data),
                        kits::json::key("meta", &UsersTalentNewTaskEntity::meta),
                        kits::json::key("status", &UsersTalentNewTaskEntity::status));

    // Whether a task group is still unchecked (no list counts as nothing new).
    bool hasNew() const {
        if (!data) {
            return false;
        }
        for (const auto& task : *data) {
            if (!task.checked) {
                return true;
            }
        }
        return false;
    }

    bool operator==(const UsersTalentNewTaskEntity&) const = default;
};

} // namespace orvo
