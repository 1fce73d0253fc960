#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// Removing one item from the user's continue-watching list.
struct ContinueWatchApi : EndpointTarget<ContinueWatchApi> {
    // DELETE /continue-watching/{id}/{type}, without query or body.
    struct deleteList {
        std::int64_t id = 0;
        std::string type;
    };

    using Case = std::variant<deleteList>;

    Case value;

    template <CaseOf<Case> C> ContinueWatchApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
