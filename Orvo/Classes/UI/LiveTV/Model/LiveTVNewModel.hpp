#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The answer to a sent chat line: its status block only (required).
struct LiveTVNewModel {
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("status", &LiveTVNewModel::status));

    bool operator==(const LiveTVNewModel&) const = default;
};

} // namespace orvo
