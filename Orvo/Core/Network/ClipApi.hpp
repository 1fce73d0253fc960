#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// A programme's clips, the stream link of one clip, and the clip search.
// GETs on the v1 base that build their whole address as the base URL.
struct ClipApi : EndpointTarget<ClipApi> {
    using Integer = std::int64_t;

    struct getClip {
        Integer programId = 0, page = 0, length = 0;
    };
    struct getClipLink {
        Integer id = 0;
    };
    struct searchClipByKeyword {
        std::string keyword;
        Integer page = 0, length = 0;
    };

    using Case = std::variant<getClip, getClipLink, searchClipByKeyword>;

    Case value;

    template <CaseOf<Case> C> ClipApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
