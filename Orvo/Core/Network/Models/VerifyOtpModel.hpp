#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The answer of a code check, an e-mail confirmation request or a profile save: the status alone.
struct VerifyOtpModel {
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("status", &VerifyOtpModel::status));

    bool operator==(const VerifyOtpModel&) const = default;
};

} // namespace orvo
