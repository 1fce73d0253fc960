#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The answer of a one-time-code request. Only its status is read; the rest of the answer is
// ignored.
struct GetOtpModel {
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("status", &GetOtpModel::status));

    bool operator==(const GetOtpModel&) const = default;
};

} // namespace orvo
