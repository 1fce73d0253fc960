#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orvo {

// The older phone sign-up: a one-time code for a number, and the registration that carries it.
struct OtpApi : EndpointTarget<OtpApi> {
    struct register_ {
        std::string emailPhone, password, username, otp;
        std::vector<std::int64_t> interest;
        std::string deviceId, platform;
    };
    struct otp {
        std::string phonenumber;
    };

    using Case = std::variant<register_, otp>;

    Case value;

    template <CaseOf<Case> C> OtpApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
