#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The user's rating of one content item under the v1 "/like" path: a POST stores one, a GET reads
// the current one. `type` is the kind of item ("program", "episode", "extra", "clip"), `status`
// one of "LIKE", "DISLIKE", "INDIFFERENT".
struct RateApi : EndpointTarget<RateApi> {
    // POST /like with the JSON body {"id": id, "type": type, "status": status}.
    struct rate {
        std::int64_t id = 0;
        std::string type, status;
    };
    // GET /like?id=…&type=…
    struct getRate {
        std::int64_t id = 0;
        std::string type;
    };

    using Case = std::variant<rate, getRate>;

    Case value;

    template <CaseOf<Case> C> RateApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
