#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The account of an older recovery answer. The photo's key is "photoUrl", in camel case.
struct ForgotPasswordDetailModel {
    std::string accessToken;
    std::int64_t userId = 0;
    std::string username;
    std::optional<std::string> photoUrl;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("access_token", &ForgotPasswordDetailModel::accessToken),
                        kits::json::key("user_id", &ForgotPasswordDetailModel::userId),
                        kits::json::key("username", &ForgotPasswordDetailModel::username),
                        kits::json::key("photoUrl", &ForgotPasswordDetailModel::photoUrl));

    bool operator==(const ForgotPasswordDetailModel&) const = default;
};

// The answer of the recovery e-mail and of the new password; the status is required.
struct ForgotPasswordModel {
    std::optional<ForgotPasswordDetailModel> data;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ForgotPasswordModel::data),
                                                     kits::json::key("status", &ForgotPasswordModel::status));

    bool operator==(const ForgotPasswordModel&) const = default;
};

} // namespace orvo
