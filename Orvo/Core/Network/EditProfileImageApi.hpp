#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The profile-photo upload: one multipart part "photo" holding the picture's bytes.
struct EditProfileImageApi : EndpointTarget<EditProfileImageApi> {
    struct updateAvatar {
        std::string imgAvatar;
    };

    using Case = std::variant<updateAvatar>;

    Case value;

    template <CaseOf<Case> C> EditProfileImageApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
