#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

// The status block of the password-recovery entry's account check (GET v3 /user/exist); code 2 means the
// account exists: all three keys required once "status" is present.
using StatusEmailVerify = StatusModel;

// The answer of the password-recovery entry's account check (GET v3 /user/exist); code 2 means the account
// exists. Every key may be missing or null.
struct EmailVerifyEntity {
    std::optional<std::int64_t> data;
    std::optional<std::int64_t> meta;
    std::optional<StatusEmailVerify> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &EmailVerifyEntity::data),
                                                     kits::json::key("meta", &EmailVerifyEntity::meta),
                                                     kits::json::key("status", &EmailVerifyEntity::status));

    bool operator==(const EmailVerifyEntity&) const = default;
};

} // namespace orvo
