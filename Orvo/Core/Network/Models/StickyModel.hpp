#pragma once

#include "Core/Network/Models/DataSticky.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The sticky block's status: the usual three required keys.
using StatusSticky = StatusModel;

// The answer to a sticky-message request; every block may be absent.
struct StickyModel {
    std::optional<DataSticky> data;
    std::optional<std::string> meta;
    std::optional<StatusSticky> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &StickyModel::data),
                                                     kits::json::key("meta", &StickyModel::meta),
                                                     kits::json::key("status", &StickyModel::status));

    bool operator==(const StickyModel&) const = default;
};

} // namespace orvo
