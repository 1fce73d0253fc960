#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The first step of the older password recovery: the e-mail address or phone number.
struct ForgotPasswordStep1Api : EndpointTarget<ForgotPasswordStep1Api> {
    struct forgotPasswordEmail {
        std::string emailPhone, deviceId, platform;
    };

    using Case = std::variant<forgotPasswordEmail>;

    Case value;

    template <CaseOf<Case> C> ForgotPasswordStep1Api(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
