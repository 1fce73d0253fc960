#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "Core/Network/Models/TokenModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The answer of a visitor request, and of the sign-out requests: a token and the status block.
// Both keys are required.
struct VisitorModel {
    TokenModel data;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &VisitorModel::data),
                                                     kits::json::key("status", &VisitorModel::status));

    bool operator==(const VisitorModel&) const = default;
};

} // namespace orvo
