#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <utility>
#include <variant>

namespace orvo {

// Programmes related to a programme.
struct RelatedApi : EndpointTarget<RelatedApi> {
    // Page and length are carried but not sent.
    struct getRelated {
        std::int64_t programId = 0, page = 0, length = 0;
    };

    using Case = std::variant<getRelated>;

    Case value;

    template <CaseOf<Case> C> RelatedApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
