#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The older recovery by phone: a code for the number, and the check of the code typed.
struct ForgotPasswordVerifyOtpApi : EndpointTarget<ForgotPasswordVerifyOtpApi> {
    struct verifyOtp {
        std::string phonenumber, otp;
        bool reset = false;
    };
    struct getOtp {
        std::string phonenumber;
    };

    using Case = std::variant<verifyOtp, getOtp>;

    Case value;

    template <CaseOf<Case> C> ForgotPasswordVerifyOtpApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
