/*
 * Turns the held sign-up case into an endpoint description under the v1 REST base: a code request
 * becomes a GET on "/otp", a registration a POST on "/register". Nothing is sent here.
 */
#include "Core/Network/OtpApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint OtpApi::endpoint() const {
    if (const auto* request = std::get_if<otp>(&value)) {
        return ApiEndpoint::get(restBaseV1(), "/otp", AuthorizationRule::token,
                                kits::http::Parameters{{"phonenumber", request->phonenumber}});
    }
    // With two alternatives in the variant, a failed get_if leaves only the registration. A third
    // alternative would make this std::get throw.
    const auto& c = std::get<register_>(value);
    return ApiEndpoint::post(restBaseV1(), "/register", AuthorizationRule::token,
                             kits::http::Parameters{{"emailphone", c.emailPhone},
                                                    {"password", c.password},
                                                    {"username", c.username},
                                                    {"otp", c.otp},
                                                    {"interest", c.interest},
                                                    {"device_id", c.deviceId},
                                                    {"platform", c.platform}});
}

} // namespace orvo
