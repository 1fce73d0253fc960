#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orvo {

// The active genres (which serve as interests too), and the older e-mail registration that carries
// the interests chosen.
struct InterestApi : EndpointTarget<InterestApi> {
    struct registerEmail {
        std::string emailPhone, password, username;
        std::vector<std::int64_t> interest;
        std::string deviceId, platform;
    };
    struct genre {};

    using Case = std::variant<registerEmail, genre>;

    Case value;

    template <CaseOf<Case> C> InterestApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
