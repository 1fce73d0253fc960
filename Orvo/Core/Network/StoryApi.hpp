#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <utility>
#include <variant>

namespace orvo {

// A programme's stories, signed with the stored token when there is one.
struct StoryApi : EndpointTarget<StoryApi> {
    // GET v1 /story/{programId}
    struct storyProgram {
        std::int64_t programId = 0;
    };

    using Case = std::variant<storyProgram>;

    Case value;

    template <CaseOf<Case> C> StoryApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
