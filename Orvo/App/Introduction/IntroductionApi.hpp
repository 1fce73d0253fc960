#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The first-launch introduction's pages, and a visitor-token case that the app does not send.
struct IntroductionApi : EndpointTarget<IntroductionApi> {
    // GET v1 "/introduction?code=<version>", signed with the stored "token".
    struct getIntro {
        std::string code;
    };
    // GET v1 "/visitor?platform=ios&device_id=<device identifier>", unsigned.
    struct visitor {};

    using Case = std::variant<getIntro, visitor>;

    Case value;

    template <CaseOf<Case> C> IntroductionApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
