/*
 * Declares a one-case request target: a getSeason value converts to it implicitly, and endpoint()
 * describes the request for the programme it names.
 */
#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <utility>
#include <variant>

namespace orvo {

// A programme's seasons.
struct SeasonApi : EndpointTarget<SeasonApi> {
    struct getSeason {
        std::int64_t programId = 0;
    };

    using Case = std::variant<getSeason>;

    Case value;

    template <CaseOf<Case> C> SeasonApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
