#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The older profile editor's requests: e-mail confirmation, profile save, one-time code, locations
// and the profile.
struct EditProfileApi : EndpointTarget<EditProfileApi> {
    struct verifyEmail {
        std::string email, deviceId, platform;
    };
    struct updateUser {
        std::string userName, dob, gender, location;
    };
    struct getOtp {
        std::string phonenumber;
    };
    struct getLocation {};
    struct userProfile {};
    struct userProfileV2 {};

    using Case = std::variant<verifyEmail, updateUser, getOtp, getLocation, userProfile, userProfileV2>;

    Case value;

    template <CaseOf<Case> C> EditProfileApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
