#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The start-up version check and the visitor token it fetches when none is stored.
struct AppVersionApi : EndpointTarget<AppVersionApi> {
    // GET v1 "/version-status?platform=ios&code=<version>", signed with the stored "token".
    struct getVersionStatus {
        std::string currentVersion;
    };
    // GET v1 "/visitor?platform=ios", unsigned.
    struct visitor {};

    using Case = std::variant<getVersionStatus, visitor>;

    Case value;

    template <CaseOf<Case> C> AppVersionApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
