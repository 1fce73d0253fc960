/*
 * Turns the single case into a POST to "/new-pass" on the v1 base, with the code and the new
 * password in the same request.
 */
#include "Core/Network/ForgotPasswordInputPasswordApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint ForgotPasswordInputPasswordApi::endpoint() const {
    const auto& c = std::get<newPassword>(value);
    return ApiEndpoint::post(
        restBaseV1(), "/new-pass", AuthorizationRule::token,
        kits::http::Parameters{
            {"otp", c.otp}, {"device_id", c.deviceId}, {"platform", c.platform}, {"newpass", c.newPass}});
}

} // namespace orvo
