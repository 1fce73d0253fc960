#pragma once

#include "kits/json/Key.hpp"

#include <string>
#include <tuple>

namespace orvo {

// A token handed out by the service; sent later, verbatim, as the "Authorization" value.
struct TokenModel {
    std::string accessToken;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("access_token", &TokenModel::accessToken));

    bool operator==(const TokenModel&) const = default;
};

} // namespace orvo
