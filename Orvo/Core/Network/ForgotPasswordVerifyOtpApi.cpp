/*
 * Builds both code requests on the same "/otp" path, so the method tells them apart: POST checks a
 * code, GET asks for one.
 */
#include "Core/Network/ForgotPasswordVerifyOtpApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint ForgotPasswordVerifyOtpApi::endpoint() const {
    if (const auto* check = std::get_if<verifyOtp>(&value)) {
        return ApiEndpoint::post(restBaseV1(), "/otp", AuthorizationRule::token,
                                 kits::http::Parameters{{"phone", check->phonenumber},
                                                        {"otp", check->otp},
                                                        {"reset", check->reset}});
    }
    // With two alternatives, only getOtp is left here. The number's key is "phonenumber" in this
    // request but "phone" in the POST.
    const auto& request = std::get<getOtp>(value);
    return ApiEndpoint::get(restBaseV1(), "/otp", AuthorizationRule::token,
                            kits::http::Parameters{{"phonenumber", request.phonenumber}});
}

} // namespace orvo
