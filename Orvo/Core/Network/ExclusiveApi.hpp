#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <utility>
#include <variant>

namespace orvo {

// The exclusive categories, signed with the stored token when there is one.
struct ExclusiveApi : EndpointTarget<ExclusiveApi> {
    struct getCategory {};

    using Case = std::variant<getCategory>;

    Case value;

    template <CaseOf<Case> C> ExclusiveApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
