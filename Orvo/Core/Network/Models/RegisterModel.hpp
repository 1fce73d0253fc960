#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The account an older e-mail registration created: "" and 0 when a key is missing or null.
struct DataRegisterModel {
    std::string accessToken;
    std::int64_t userId = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("access_token", &DataRegisterModel::accessToken).orDefault(),
                        kits::json::key("user_id", &DataRegisterModel::userId).orDefault());

    bool operator==(const DataRegisterModel&) const = default;
};

// The answer of the older e-mail registration; the status is required.
struct RegisterModel {
    std::optional<DataRegisterModel> data;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &RegisterModel::data),
                                                     kits::json::key("status", &RegisterModel::status));

    bool operator==(const RegisterModel&) const = default;
};

} // namespace orvo
