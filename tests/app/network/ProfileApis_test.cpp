/*
 * Checks what the profile, phone-code and contact targets send, and how a new profile photo is
 * uploaded. The JSON and query requests share one table that checkEach works through; the upload
 * has a test of its own, which compares its multipart body field by field. Both tests run once for
 * each kind of stored credentials, so the upload's Authorization header is checked with and
 * without a stored token.
 */
#include "Core/Network/ContactUsApi.hpp"
#include "Core/Network/EditProfileApi.hpp"
#include "Core/Network/EditProfileImageApi.hpp"
#include "Core/Network/OtpEditProfileApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

using E = EditProfileApi;

// Texts must reach the service unaltered: empty fields stay in the body as empty strings, and the
// spaces around Ana are not trimmed. In the query a plus sign has to become %2B, because form
// decoding reads a bare + as a space.
std::vector<ExpectedRequest> profileApiCases() {
    return {
        expect<E>("verifyEmail", E::verifyEmail{"ana@example.com", "dev-1", "ios"},
                  "POST " + V1 + "/user/email",
                  R"({"email":"ana@example.com","device_id":"dev-1","platform":"ios"})", T),
        expect<E>("updateUser sends the user name under username",
                  E::updateUser{"Ana", "1990-01-01", "female", "Jakarta"}, "POST " + V1 + "/user",
                  R"({"username":"Ana","dob":"1990-01-01","gender":"female","location":"Jakarta"})", T),
        expect<E>("updateUser keeps empty texts", E::updateUser{"", "", "", ""}, "POST " + V1 + "/user",
                  R"({"username":"","dob":"","gender":"","location":""})", T),
        expect<E>("getOtp sends the number in the query", E::getOtp{"+62 812&x"},
                  "GET " + V1 + "/otp?phonenumber=%2B62%20812%26x", noBody, T),
        expect<E>("getLocation", E::getLocation{}, "GET " + V1 + "/locations", noBody, T),
        expect<E>("userProfile", E::userProfile{}, "GET " + V1 + "/user", noBody, T),
        expect<E>("userProfileV2 is the same request", E::userProfileV2{}, "GET " + V1 + "/user", noBody, T),
        expect<OtpEditProfileApi>("verifyOtp", OtpEditProfileApi::verifyOtp{"62812", "1234"},
                                  "POST " + V1 + "/user/phone", R"({"phone":"62812","otp":"1234"})", T),
        expect<OtpEditProfileApi>("getOtp of the code screen", OtpEditProfileApi::getOtp{"62812"},
                                  "GET " + V1 + "/otp?phonenumber=62812", noBody, T),
        expect<ContactUsApi>(
            "contactUs sends the texts as typed",
            ContactUsApi::contactUs{" Ana ", "0812", "not an address", "Hello\nthere"},
            "POST " + V1 + "/contactus",
            R"({"name":" Ana ","phone":"0812","email":"not an address","comment":"Hello\nthere"})", T),
    };
}

using ProfileApisTest = StoredCredentialsTest;

TEST_P(ProfileApisTest, EveryCaseSendsItsRequest) {
    checkEach(profileApiCases());
}

// The photo goes as the one part "photo" of a multipart form, whatever its bytes hold (here a
// line break and dashes such as a boundary line starts with, and a zero byte).
TEST_P(ProfileApisTest, PhotoUploadSendsOnePhotoPart) {
    // The explicit length of 19 keeps the bytes after the zero; without it the string would end
    // there, after 15 bytes.
    const std::string photo = std::string("\xff\xd8jpeg\r\n--bytes\0end", 19);
    demo().clearRequests();
    ASSERT_TRUE(send(EditProfileImageApi{EditProfileImageApi::updateAvatar{photo}}));
    // Stops the test when nothing was sent, since front() on an empty list is undefined.
    ASSERT_EQ(demo().requests().size(), 1u);
    const auto request = demo().requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/v1/user/photo");
    EXPECT_EQ(request.query, "");
    EXPECT_FALSE(request.unexpected);
    // rfind with position 0 matches only at the start, so this is a prefix test; a missing header
    // becomes an empty string and fails it.
    EXPECT_EQ(request.header("Content-Type").value_or("").rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_EQ(request.formParts.size(), 1u);
    const auto& part = request.formParts.front();
    EXPECT_EQ(part.name, "photo");
    EXPECT_EQ(part.fileName, "photo-profile.jpg");
    EXPECT_EQ(part.contentType, "*.*");
    EXPECT_EQ(part.data, photo);
    const auto stored = GetParam();
    // Only these two states hold the token that the upload sends; in the others the header must be
    // absent, not empty.
    const bool signs = stored == StoredCredentials::token || stored == StoredCredentials::both;
    EXPECT_EQ(request.header("Authorization").has_value(), signs);
    if (signs) {
        EXPECT_EQ(request.header("Authorization"), kStoredToken);
    }
}

INSTANTIATE_TEST_SUITE_P(StoredCredentials, ProfileApisTest, kEveryStoredCredentials,
                         StoredCredentialsName());

} // namespace
} // namespace orvo::testing
