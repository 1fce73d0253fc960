#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The older account requests: sign-in, the availability check of an address or number, the news
// token, a new verification e-mail, the visitor token and the user's profile. Only the stored
// "token" ever signs them; the news token and the visitor requests go unsigned.
struct LoginApi : EndpointTarget<LoginApi> {
    struct login {
        std::string username, password, deviceId, platform;
    };
    struct checkEmailPhone {
        std::string emailPhone;
    };
    struct postTokenNews {
        std::string hostToken;
    };
    struct resendVerifyEmail {
        std::string email;
    };
    struct visitor {};
    struct userProfile {};

    using Case = std::variant<login, checkEmailPhone, postTokenNews, resendVerifyEmail, visitor, userProfile>;

    Case value;

    // The home page keeps a provider over this target before it sends anything.
    LoginApi() : value(visitor{}) {}
    template <CaseOf<Case> C> LoginApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
