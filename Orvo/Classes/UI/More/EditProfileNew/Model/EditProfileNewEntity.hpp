#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The token the service issues at sign-out.
struct LogoutData {
    std::string accessToken;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("access_token", &LogoutData::accessToken));

    bool operator==(const LogoutData&) const = default;
};

// The sign-out's own status block; all three keys are required when it is there.
struct LogoutStatus {
    std::int64_t code = 0;
    std::string messageClient;
    std::string messageServer;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("code", &LogoutStatus::code),
                        kits::json::key("message_client", &LogoutStatus::messageClient),
                        kits::json::key("message_server", &LogoutStatus::messageServer));

    bool operator==(const LogoutStatus&) const = default;
};

// The answer of the profile editor's sign-out: without "data" the stored token is removed.
struct EditProfileNewEntity {
    std::optional<LogoutData> data;
    std::optional<LogoutStatus> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &EditProfileNewEntity::data),
                        kits::json::key("status", &EditProfileNewEntity::status));

    bool operator==(const EditProfileNewEntity&) const = default;
};

} // namespace orvo
