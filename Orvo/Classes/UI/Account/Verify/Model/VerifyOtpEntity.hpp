#pragma once

#include "Classes/UI/Account/Verify/Model/VerifyEntity.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The code check's status block: the same fields, keys and rules as the code request's.
using VerifyOtpStatus = VerifyStatus;

// The answer of the code check.
struct VerifyOtpEntity {
    std::optional<VerifyOtpStatus> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("status", &VerifyOtpEntity::status));

    bool operator==(const VerifyOtpEntity&) const = default;
};

} // namespace orvo
