/*
 * Pins the requests of the older account flows: login, one-time codes, registration, password
 * recovery and the choice of interests. A single table gives for each target its method, address,
 * JSON or empty body and credential rule, and checkEach goes through it in one parameterised test.
 * The suite runs with no stored credential and again with a stored token, so targets that must
 * stay unsigned are also tried while a token is available.
 */
#include "Core/Network/ForgotPasswordInputPasswordApi.hpp"
#include "Core/Network/ForgotPasswordVerifyOtpApi.hpp"
#include "Core/Network/InterestApi.hpp"
#include "Core/Network/LoginApi.hpp"
#include "Core/Network/OtpApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

// Bodies are raw strings, so their JSON quotes need no escapes; where one is split, the adjacent
// pieces join into a single literal with nothing between them. {device} stands where the expected
// text needs the device's id, while targets that take the id as an argument expect the given
// dev-1.
std::vector<ExpectedRequest> legacyAccountCases() {
    using L = LoginApi;
    return {
        expect<L>("login", L::login{"6281", "secret-pw", "dev-1", "ios"}, "POST " + V1 + "/login",
                  R"({"username":"6281","password":"secret-pw","device_id":"dev-1","platform":"ios"})", T),
        expect<L>("checkEmailPhone: the value in the query, an empty body",
                  L::checkEmailPhone{"a+b@x.example&y=1"},
                  "POST " + V1 + "/user/exist?emailphone=a%2Bb%40x.example%26y%3D1", noBody, T),
        expect<L>("postTokenNews is never signed", L::postTokenNews{"host-1"}, "POST " + NA + "/token",
                  R"({"merchantName":"Orvo+","hostToken":"host-1","platform":"ios","device_id":"{device}"})",
                  none),
        expect<L>("resendVerifyEmail sends the address as emailphone",
                  L::resendVerifyEmail{"ana@example.com"}, "POST " + V1 + "/resend-verify-email",
                  R"({"emailphone":"ana@example.com"})", T),
        expect<L>("visitor is never signed", L::visitor{},
                  "GET " + V1 + "/visitor?platform=ios&device_id={device}", noBody, none),
        expect<L>("userProfile", L::userProfile{}, "GET " + V1 + "/user", noBody, T),
        expect<OtpApi>("otp encodes the number as a value", OtpApi::otp{"+6281 2&x"},
                       "GET " + V1 + "/otp?phonenumber=%2B6281%202%26x", noBody, T),
        expect<OtpApi>("register carries the interests as integers",
                       OtpApi::register_{"6281", "pw-12345", "6281", "1234", {3, 1}, "dev-1", "ios"},
                       "POST " + V1 + "/register",
                       R"({"emailphone":"6281","password":"pw-12345","username":"6281","otp":"1234",)"
                       R"("interest":[3,1],"device_id":"dev-1","platform":"ios"})",
                       T),
        expect<ForgotPasswordVerifyOtpApi>("recovery getOtp", ForgotPasswordVerifyOtpApi::getOtp{"6281"},
                                           "GET " + V1 + "/otp?phonenumber=6281", noBody, T),
        expect<ForgotPasswordVerifyOtpApi>("recovery verifyOtp always carries reset",
                                           ForgotPasswordVerifyOtpApi::verifyOtp{"6281", "1234", false},
                                           "POST " + V1 + "/otp",
                                           R"({"phone":"6281","otp":"1234","reset":false})", T),
        expect<ForgotPasswordInputPasswordApi>(
            "newPassword", ForgotPasswordInputPasswordApi::newPassword{"1234", "dev-1", "ios", "new-pass-1"},
            "POST " + V1 + "/new-pass",
            R"({"otp":"1234","device_id":"dev-1","platform":"ios","newpass":"new-pass-1"})", T),
        expect<InterestApi>("genre", InterestApi::genre{},
                            "GET " + V1 + "/genre?infos=id%2Cname%2Cimage&status=active", noBody, T),
        expect<InterestApi>(
            "registerEmail with no interest",
            InterestApi::registerEmail{"ana@example.com", "pw-12345", "ana@example.com", {}, "dev-1", "ios"},
            "POST " + V1 + "/register",
            R"({"emailphone":"ana@example.com","password":"pw-12345","username":"ana@example.com",)"
            R"("interest":[],"device_id":"dev-1","platform":"ios"})",
            T),
    };
}

using LegacyAccountApisTest = StoredCredentialsTest;

// Visitor and postTokenNews expect no credential in either state, so the run with a stored token
// is the one that shows they are left unsigned.
TEST_P(LegacyAccountApisTest, EveryCaseSendsItsRequest) {
    checkEach(legacyAccountCases());
}

// The two states are listed here by name instead of through kEveryStoredCredentials, so a state
// added to that shared list does not reach this suite by itself.
INSTANTIATE_TEST_SUITE_P(StoredCredentials, LegacyAccountApisTest,
                         ::testing::Values(StoredCredentials::none, StoredCredentials::token),
                         StoredCredentialsName());

} // namespace
} // namespace orvo::testing
