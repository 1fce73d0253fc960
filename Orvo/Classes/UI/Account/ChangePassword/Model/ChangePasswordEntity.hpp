#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

// The status block of the current-password check (POST v2 /verify): all three keys required once "status" is
// present.
using StatusChangePassword = StatusModel;

// The answer of the current-password check (POST v2 /verify). Every key may be missing or null.
struct ChangePasswordEntity {
    std::optional<StatusChangePassword> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("status", &ChangePasswordEntity::status));

    bool operator==(const ChangePasswordEntity&) const = default;
};

} // namespace orvo
