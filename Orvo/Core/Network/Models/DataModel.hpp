#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The account block of a one-time-code answer. The photo's key is "photoURL", in camel case.
struct DataModel {
    std::string accessToken;
    std::int64_t userId = 0;
    std::optional<std::string> username;
    std::optional<std::string> photoURL;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("access_token", &DataModel::accessToken),
                                                     kits::json::key("user_id", &DataModel::userId),
                                                     kits::json::key("username", &DataModel::username),
                                                     kits::json::key("photoURL", &DataModel::photoURL));

    bool operator==(const DataModel&) const = default;
};

} // namespace orvo
