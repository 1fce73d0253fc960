/*
 * Describes the profile-photo upload as a token-signed multipart POST.
 */
#include "Core/Network/EditProfileImageApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint EditProfileImageApi::endpoint() const {
    const auto& c = std::get<updateAvatar>(value);
    // Filled member by member because the ApiEndpoint factories make only plain and parameter
    // tasks; invalidBaseMessage keeps its default.
    ApiEndpoint endpoint;
    endpoint.baseURL = restBaseV1();
    endpoint.path = "/user/photo";
    endpoint.method = kits::http::Method::POST;
    endpoint.task = kits::http::MultipartTask{
        {kits::http::MultipartFormData{c.imgAvatar, "photo", "photo-profile.jpg", "*.*"}}};
    endpoint.authorization = AuthorizationRule::token;
    return endpoint;
}

} // namespace orvo
