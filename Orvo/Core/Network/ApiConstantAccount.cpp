// Sign-in, registration and the user's profile.
#include "Core/Network/ApiConstant.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include <string>

namespace orvo {

namespace {
using enum AuthorizationRule;
using kits::http::Parameters;
} // namespace

// Uses the loginNew rule, while login below goes out under the token rule.
ApiEndpoint ApiConstant::logout::endpoint() const {
    return ApiEndpoint::post(restBaseV1(), "/logout", loginNew,
                             Parameters{{"device_id", deviceId}, {"platform", platform}});
}

ApiEndpoint ApiConstant::login::endpoint() const {
    return ApiEndpoint::post(
        restBaseV3(), "/login", token,
        Parameters{
            {"username", username}, {"password", password}, {"device_id", deviceId}, {"platform", platform}});
}

// A GET on the path that checkUserExist posts to; the method and the authorization rule tell the
// two apart.
ApiEndpoint ApiConstant::checkEmailPhone::endpoint() const {
    return ApiEndpoint::get(restBaseV3(), "/user/exist", token, Parameters{{"username", emailPhone}});
}

ApiEndpoint ApiConstant::verify::endpoint() const {
    return ApiEndpoint::post(restBaseV2(), "/verify", loginNew, Parameters{{"password", password}});
}

ApiEndpoint ApiConstant::resendVerifyEmail::endpoint() const {
    return ApiEndpoint::post(restBaseV1(), "/resend-verify-email", token, Parameters{{"emailphone", email}});
}

ApiEndpoint ApiConstant::otp::endpoint() const {
    return ApiEndpoint::post(restBaseV3(), "/otp", token, Parameters{{"username", username}, {"type", type}});
}

ApiEndpoint ApiConstant::verifyOtp::endpoint() const {
    // `otp` resolves to the struct's own field before the case type ApiConstant::otp is
    // considered.
    return ApiEndpoint::post(restBaseV3(), "/verify-otp", token,
                             Parameters{{"username", username}, {"otp", otp}});
}

// The keys mostly match the field names; phoneCode becomes "phone_code". No field is skipped when
// empty, so the body has the same eight keys each time.
ApiEndpoint ApiConstant::register_::endpoint() const {
    return ApiEndpoint::post(restBaseV3(), "/register", token,
                             Parameters{{"otp", otp},
                                        {"username", username},
                                        {"password", password},
                                        {"fullname", fullname},
                                        {"dob", dob},
                                        {"gender", gender},
                                        {"device_id", device_id},
                                        {"phone_code", phoneCode}});
}

ApiEndpoint ApiConstant::interest::endpoint() const {
    // Here `interest` is the list, since a member hides its class's name. The whole list is one
    // value under one key, and an empty list still sends the key.
    return ApiEndpoint::post(restBaseV2(), "/interest", loginNew, Parameters{{"interest", interest}});
}

ApiEndpoint ApiConstant::forgotPassword::endpoint() const {
    return ApiEndpoint::post(
        restBaseV3(), "/forgot-password", token,
        Parameters{
            {"username", username}, {"new_password", password}, {"otp", otp}, {"phone_code", phoneCode}});
}

// The two passwords are not compared here, so a mismatch goes out as it is.
ApiEndpoint ApiConstant::changePassword::endpoint() const {
    return ApiEndpoint::post(restBaseV2(), "/change-password", loginNew,
                             Parameters{{"otp", otp}, {"password", password}, {"repassword", repassword}});
}

// Builds the body step by step because absent keys matter. With nickname "Ana", phoneCode "62" and
// all else empty, the body holds just the nickname: the code is dropped along with the missing
// number.
ApiEndpoint ApiConstant::editUserProfile::endpoint() const {
    Parameters body;
    // Captures `body` by reference, so each call adds straight to the body that is sent at the
    // end.
    auto addText = [&body](const char* name, const Text& value) {
        if (!value.empty()) {
            body.emplace(name, value);
        }
    };
    addText("nickname", nickname);
    addText("fullname", fullname);
    addText("dob", dob);
    addText("gender", gender);
    // Number and code are added together under one test. Passing phoneCode through addText would
    // send a code without a number.
    if (!phoneNumber.empty()) {
        body.emplace("phone_number", phoneNumber);
        body.emplace("phone_code", phoneCode);
    }
    addText("email", email);
    addText("otp", otp);
    // With every field empty the POST is still built, with an empty body. `body` is moved because
    // nothing reads it afterwards.
    return ApiEndpoint::post(restBaseV3(), "/user", loginNew, std::move(body));
}

ApiEndpoint ApiConstant::checkUserExist::endpoint() const {
    return ApiEndpoint::post(restBaseV3(), "/user/exist", loginNew, Parameters{{"username", username}});
}

ApiEndpoint ApiConstant::countryCode::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), "/country_code", token);
}

// The query items are already joined to the address, so the path is empty. The rule is none, and
// the device identifier is read afresh on each call.
ApiEndpoint ApiConstant::visitor::endpoint() const {
    return ApiEndpoint::get(appendingQueryItems(restBaseV1() + "/visitor",
                                                {{"platform", "ios"}, {"device_id", deviceIdentifier()}}),
                            "", none);
}

// Reads the path that editUserProfile posts to, on the same base and under the same rule.
ApiEndpoint ApiConstant::userProfile::endpoint() const {
    return ApiEndpoint::get(restBaseV3(), "/user", loginNew);
}

ApiEndpoint ApiConstant::checkingProfile::endpoint() const {
    return ApiEndpoint::get(restBaseV2(), "/user/complete", token);
}

} // namespace orvo
