#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// One page of the exclusive items of a category ("All" for every category), signed with the
// stored token when there is one.
struct ExclusiveItemViewApi : EndpointTarget<ExclusiveItemViewApi> {
    struct exclusiveItem {
        std::string type;
        std::int64_t page = 0, length = 0;
    };

    using Case = std::variant<exclusiveItem>;

    Case value;

    template <CaseOf<Case> C> ExclusiveItemViewApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
