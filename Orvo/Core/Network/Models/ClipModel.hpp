#pragma once

#include "Core/Network/Models/DataClip.hpp"
#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// A clip list answer: `meta` and `status` are required, `data` may be missing.
struct ClipModel {
    std::optional<std::vector<DataClip>> data;
    Meta meta;
    StatusModel status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &ClipModel::data), kits::json::key("meta", &ClipModel::meta),
                        kits::json::key("status", &ClipModel::status));

    bool operator==(const ClipModel&) const = default;
};

} // namespace orvo
