#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The answer of the tasks acknowledgement: code 200 says the tasks count as seen.
struct UserTalentNewTaskCheckerEntity {
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("status", &UserTalentNewTaskCheckerEntity::status));

    bool operator==(const UserTalentNewTaskCheckerEntity&) const = default;
};

} // namespace orvo
