/*
 * Describes a request for one page of the continue-watching list as a value that endpoint() turns
 * into an address.
 */
#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <utility>
#include <variant>

namespace orvo {

// The continue-watching list.
struct MoreWatchApi : EndpointTarget<MoreWatchApi> {
    struct listWatch {
        // Both default to 0 and are sent as they stand, so a caller sets them before sending.
        std::int64_t page = 0, length = 0;
    };

    using Case = std::variant<listWatch>;

    Case value;

    // Not explicit, so a bare listWatch converts wherever a MoreWatchApi is expected.
    template <CaseOf<Case> C> MoreWatchApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
