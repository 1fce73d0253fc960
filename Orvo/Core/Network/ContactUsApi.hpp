#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// A message to the service's support from the contact form.
struct ContactUsApi : EndpointTarget<ContactUsApi> {
    struct contactUs {
        std::string name, phone, email, comment;
    };

    using Case = std::variant<contactUs>;

    Case value;

    template <CaseOf<Case> C> ContactUsApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
