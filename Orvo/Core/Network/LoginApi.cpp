/*
 * Each request case has an overload that builds its complete endpoint, with method, address,
 * authorization and parameters together, and endpoint() only dispatches to it. Most requests use
 * the REST base and the token; the news token request goes to its own base.
 */
#include "Core/Network/LoginApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

namespace orvo {

namespace {

using enum AuthorizationRule;
using kits::http::Parameters;

struct LoginEndpoint {
    // The device id and platform come from the caller's case here, whereas postTokenNews and
    // visitor fill in both themselves.
    ApiEndpoint operator()(const LoginApi::login& c) const {
        return ApiEndpoint::post(restBaseV1(), "/login", token,
                                 Parameters{{"username", c.username},
                                            {"password", c.password},
                                            {"device_id", c.deviceId},
                                            {"platform", c.platform}});
    }
    // A POST whose one value travels in the query, encoded as a value; the body stays empty.
    ApiEndpoint operator()(const LoginApi::checkEmailPhone& c) const {
        return ApiEndpoint::post(
            appendingQueryItems(restBaseV1() + "/user/exist", {{"emailphone", c.emailPhone}}), "", token);
    }
    ApiEndpoint operator()(const LoginApi::postTokenNews& c) const {
        // Unsigned: the host token travels as a parameter instead of as authorization.
        return ApiEndpoint::post(newsApiBase(), "/token", none,
                                 Parameters{{"merchantName", "Orvo+"},
                                            {"hostToken", c.hostToken},
                                            {"platform", "ios"},
                                            {"device_id", currentDeviceId()}});
    }
    // The e-mail is sent under the key "emailphone", the same key checkEmailPhone uses.
    ApiEndpoint operator()(const LoginApi::resendVerifyEmail& c) const {
        return ApiEndpoint::post(restBaseV1(), "/resend-verify-email", token,
                                 Parameters{{"emailphone", c.email}});
    }
    // Nothing comes from the case itself: the query is built from the fixed platform and the
    // current device id.
    ApiEndpoint operator()(const LoginApi::visitor&) const {
        return ApiEndpoint::get(appendingQueryItems(restBaseV1() + "/visitor",
                                                    {{"platform", "ios"}, {"device_id", currentDeviceId()}}),
                                "", none);
    }
    ApiEndpoint operator()(const LoginApi::userProfile&) const {
        return ApiEndpoint::get(restBaseV1(), "/user", token);
    }
};

} // namespace

// A new alternative needs its own overload in LoginEndpoint, or this visit does not compile.
ApiEndpoint LoginApi::endpoint() const {
    return std::visit(LoginEndpoint{}, value);
}

} // namespace orvo
