#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

// The status block of the password-recovery submission (POST v3 /forgot-password): all three keys required
// once "status" is present.
using ForgotStatus = StatusModel;

// The answer of the password-recovery submission (POST v3 /forgot-password). Every key may be missing or
// null.
struct PasswordVerifyEntity {
    std::optional<std::int64_t> data;
    std::optional<std::int64_t> meta;
    std::optional<ForgotStatus> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &PasswordVerifyEntity::data),
                        kits::json::key("meta", &PasswordVerifyEntity::meta),
                        kits::json::key("status", &PasswordVerifyEntity::status));

    bool operator==(const PasswordVerifyEntity&) const = default;
};

} // namespace orvo
