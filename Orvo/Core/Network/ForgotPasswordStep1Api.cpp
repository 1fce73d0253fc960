/*
 * Turns the single case into a POST to "/forgot-password" on the v1 base. An e-mail address and a
 * phone number share the key "emailphone", with no flag saying which.
 */
#include "Core/Network/ForgotPasswordStep1Api.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint ForgotPasswordStep1Api::endpoint() const {
    const auto& c = std::get<forgotPasswordEmail>(value);
    return ApiEndpoint::post(restBaseV1(), "/forgot-password", AuthorizationRule::token,
                             kits::http::Parameters{{"emailphone", c.emailPhone},
                                                    {"device_id", c.deviceId},
                                                    {"platform", c.platform}});
}

} // namespace orvo
