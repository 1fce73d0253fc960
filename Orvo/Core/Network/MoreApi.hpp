#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// Signing out from the account menu and the short-video settings; the reply carries a visitor token.
struct MoreApi : EndpointTarget<MoreApi> {
    struct logout {
        std::string deviceId, platform;
    };

    using Case = std::variant<logout>;

    Case value;

    template <CaseOf<Case> C> MoreApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
