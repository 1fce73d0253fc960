#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One task group of the user's own task list: a competition's tasks and whether the user has
// looked at them.
struct UsersTalentNewTaskEntityModel {
    std::int64_t competitionId = 0;
    std::optional<std::vector<std::string>> tasks;
    std::string title;
    bool checked = false;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("competition_id", &UsersTalentNewTaskEntityModel::competitionId),
                        kits::json::key("tasks", &UsersTalentNewTaskEntityModel::tasks),
                        kits::json::key("title", &UsersTalentNewTaskEntityModel::title),
                        kits::json::key("checked", &UsersTalentNewTaskEntityModel::checked));

    bool operator==(const UsersTalentNewTaskEntityModel&) const = default;
};

} // namespace orvo
