#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The last step of the older recovery by phone: the new password with the accepted code.
struct ForgotPasswordInputPasswordApi : EndpointTarget<ForgotPasswordInputPasswordApi> {
    struct newPassword {
        std::string otp, deviceId, platform, newPass;
    };

    using Case = std::variant<newPassword>;

    Case value;

    template <CaseOf<Case> C> ForgotPasswordInputPasswordApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
