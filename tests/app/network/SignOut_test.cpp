/*
 * Checks what SessionStore::signOut() leaves behind when a user's data is spread over the keychain
 * and the user-defaults store. signIn() writes some entries through Defaults and others straight
 * into user defaults; the tests then sign out with or without a replacement token and look at the
 * stores and at the credentials still sent. The lists compared with sentCredentials() hold three
 * Authorization values, in the order token, loginNew, loginNew or token.
 */
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/SessionStore.hpp"

#include "ServiceTestFixture.hpp"

#include "demo_service/Response.hpp"
#include "platform/foundation/Data.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using demo_service::Response;
using testing::ProbeApi;

class SignOutTest : public testing::ServiceTestFixture {
protected:
    // A signed-in user, some of whose credentials an earlier version left in the user-defaults store.
    static void signIn() {
        auto& plain = platform::UserDefaults::standard();
        Defaults::set(DefaultsKeys::token, "user-token");
        Defaults::set(DefaultsKeys::tokenNews, "news-token");
        plain.setString("loginNew", "user-token"); // not yet moved to the keychain
        plain.setData("login", platform::dataFromString(R"({"data":{"access_token":"user-token"}})"));
        plain.setData("profile", platform::dataFromString(R"({"data":{"id":9}})"));
        plain.setData("watch", platform::dataFromString("{}"));
        for (auto key : {DefaultsKeys::bookmarkProgramArray, DefaultsKeys::bookmarkEpisodeArray,
                         DefaultsKeys::bookmarkExtraArray, DefaultsKeys::bookmarkClipArray,
                         DefaultsKeys::bookmarkPhotoArray}) {
            Defaults::set(key, std::vector<std::int64_t>{1, 2});
        }
        Defaults::set(DefaultsKeys::targetAudience, "sports");
        Defaults::set(DefaultsKeys::countryCodeUser, "62");
    }
};

TEST_F(SignOutTest, NoEarlierCredentialIsStoredOrSent) {
    signIn();
    // Shows that the loginNew left in user defaults is found and sent, so its absence later is the
    // work of the sign-out.
    ASSERT_EQ(sentCredentials(),
              (std::vector<std::optional<std::string>>{"user-token", "user-token", "user-token"}));

    SessionStore::signOut("visitor-token");

    const auto& keychain = platform::Keychain::standard();
    auto& plain = platform::UserDefaults::standard();
    EXPECT_EQ(keychain.get("token"), "visitor-token");
    // Each key is looked up in both stores, because signIn() filled them by different routes and a
    // copy left in either could be picked up again.
    for (const char* key : {"loginNew", "tokenNews", "login"}) {
        EXPECT_FALSE(keychain.get(key)) << key;
        EXPECT_FALSE(plain.object(key)) << key;
    }
    EXPECT_FALSE(plain.object("token"));
    for (const char* key : {"profile", "watch", "bookmarkProgramArray", "bookmarkEpisodeArray",
                            "bookmarkExtraArray", "bookmarkClipArray", "bookmarkPhotoArray"}) {
        EXPECT_FALSE(plain.object(key)) << key;
    }
    EXPECT_EQ(Defaults::get(DefaultsKeys::targetAudience), "sports") << "not the user's session";
    EXPECT_EQ(Defaults::get(DefaultsKeys::countryCodeUser), "62");

    // The middle value is empty because loginNew is gone; the last one falls back to the visitor
    // token.
    EXPECT_EQ(sentCredentials(),
              (std::vector<std::optional<std::string>>{"visitor-token", std::nullopt, "visitor-token"}));
}

TEST_F(SignOutTest, WithoutANewTokenNothingIsSent) {
    signIn();
    SessionStore::signOut(std::nullopt); // the live-TV session expiry
    EXPECT_FALSE(Defaults::contains(DefaultsKeys::token));
    // With neither credential stored, the fallback rule has nothing to send either.
    EXPECT_EQ(sentCredentials(),
              (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, std::nullopt}));
}

TEST_F(SignOutTest, SignedOutStateSurvivesARestart) {
    signIn();
    SessionStore::signOut("visitor-token");
    forgetStores(); // the next launch reads both files again
    // Reading after the stores were forgotten shows that both the new token and the removals
    // reached the files.
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "visitor-token");
    EXPECT_FALSE(Defaults::contains(DefaultsKeys::loginNew));
    EXPECT_FALSE(Defaults::contains(DefaultsKeys::login));
    EXPECT_FALSE(Defaults::contains(DefaultsKeys::profile));
}

} // namespace
} // namespace orvo
