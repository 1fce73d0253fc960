#pragma once

#include "Core/Network/Models/DataExtras.hpp"
#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// An extras list answer: `meta` and `status` are required, `data` may be missing.
struct ExtrasModel {
    std::optional<std::vector<DataExtras>> data;
    Meta meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ExtrasModel::data),
                                                     kits::json::key("meta", &ExtrasModel::meta),
                                                     kits::json::key("status", &ExtrasModel::status));

    bool operator==(const ExtrasModel&) const = default;
};

} // namespace orvo
