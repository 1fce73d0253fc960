#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// The location names the service offers, in its order; kept under the stored key "location".
struct LocationModel {
    std::optional<std::vector<std::string>> data;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &LocationModel::data),
                                                     kits::json::key("status", &LocationModel::status));

    bool operator==(const LocationModel&) const = default;
};

} // namespace orvo
