#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The one-time-code check of a new phone number on the older profile editor.
struct OtpEditProfileApi : EndpointTarget<OtpEditProfileApi> {
    struct verifyOtp {
        std::string phonenumber, otp;
    };
    struct getOtp {
        std::string phonenumber;
    };

    using Case = std::variant<verifyOtp, getOtp>;

    Case value;

    template <CaseOf<Case> C> OtpEditProfileApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
