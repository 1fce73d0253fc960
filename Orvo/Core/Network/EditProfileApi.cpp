/*
 * Maps each profile-editor case to its endpoint. endpoint() visits the held case, and the overload
 * for that type picks the path, method and parameters; the REST base and the credential rule are
 * the same for all of them.
 */
#include "Core/Network/EditProfileApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

namespace {

constexpr AuthorizationRule kEditProfileSigning = AuthorizationRule::token;

// Each alternative of EditProfileApi::Case needs an overload here, or the std::visit in endpoint()
// does not compile.
struct EditProfileEndpoint {
    ApiEndpoint operator()(const EditProfileApi::verifyEmail& c) const {
        return ApiEndpoint::post(
            restBaseV1(), "/user/email", kEditProfileSigning,
            kits::http::Parameters{{"email", c.email}, {"device_id", c.deviceId}, {"platform", c.platform}});
    }
    ApiEndpoint operator()(const EditProfileApi::updateUser& c) const {
        return ApiEndpoint::post(
            restBaseV1(), "/user", kEditProfileSigning,
            kits::http::Parameters{
                {"username", c.userName}, {"dob", c.dob}, {"gender", c.gender}, {"location", c.location}});
    }
    // Sent as a GET, so the phone number travels in the query string, not in a body.
    ApiEndpoint operator()(const EditProfileApi::getOtp& c) const {
        return ApiEndpoint::get(restBaseV1(), "/otp", kEditProfileSigning,
                                kits::http::Parameters{{"phonenumber", c.phonenumber}});
    }
    ApiEndpoint operator()(const EditProfileApi::getLocation&) const {
        return ApiEndpoint::get(restBaseV1(), "/locations", kEditProfileSigning);
    }
    ApiEndpoint operator()(const EditProfileApi::userProfile&) const {
        return ApiEndpoint::get(restBaseV1(), "/user", kEditProfileSigning);
    }
    // Forms the same request as userProfile; updateUser shares the "/user" path too and differs by
    // being a POST with parameters.
    ApiEndpoint operator()(const EditProfileApi::userProfileV2&) const {
        return ApiEndpoint::get(restBaseV1(), "/user", kEditProfileSigning);
    }
};

} // namespace

ApiEndpoint EditProfileApi::endpoint() const {
    return std::visit(EditProfileEndpoint{}, value);
}

} // namespace orvo
