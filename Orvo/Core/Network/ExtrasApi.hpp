#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// A programme's extras, the stream link of one extra, and the extras search. GETs on the v1 base
// that build their whole address as the base URL.
struct ExtrasApi : EndpointTarget<ExtrasApi> {
    using Integer = std::int64_t;

    struct getExtras {
        Integer programId = 0, page = 0, length = 0;
    };
    struct getExtrasLink {
        Integer id = 0;
    };
    struct searchExtraByKeyword {
        std::string keyword;
        Integer page = 0, length = 0;
    };

    using Case = std::variant<getExtras, getExtrasLink, searchExtraByKeyword>;

    Case value;

    template <CaseOf<Case> C> ExtrasApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
