/*
 * Exercises Defaults, which reads and writes values by typed key in either the plain user defaults
 * or the keychain. Tests write through Defaults and inspect the two stores directly, or plant raw
 * values in a store and read them through Defaults. restart() closes both stores, so what is read
 * afterwards must have been persisted. Credentials belong in the keychain, and a copy found in the
 * plain store is moved or dropped when its key is accessed.
 */
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileModel.hpp"

#include "support/AppFixture.hpp"

#include "kits/json/Json.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Data.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace orvo {
namespace {

namespace Keys = DefaultsKeys;

// Gives the tests direct access to both stores, to check where a value really lies and to plant
// values that Defaults did not write.
class DefaultsTest : public support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Runs before a test body opens a store, so the whole test sees the same bundle
        // identifier.
        platform::Bundle::setMain(platform::Bundle().withIdentifier("tv.orvo.app.dev-orvo"));
    }

    // Drops both open stores, so the next access reads their files again as a new launch would.
    static void restart() {
        platform::UserDefaults::resetStandard();
        platform::Keychain::resetStandard();
    }
    static platform::UserDefaults& plain() { return platform::UserDefaults::standard(); }
    static platform::Keychain& keychain() { return platform::Keychain::standard(); }
};

// A record kept in the keychain under the sign-in record's key.
struct SignInRecord {
    std::string accessToken;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("access_token", &SignInRecord::accessToken));
    bool operator==(const SignInRecord&) const = default;
};
// Reuses the name and place of Keys::login, so both keys address one entry while this one decodes
// it as the small record above.
constexpr DefaultsKey<SignInRecord> signInKey{Keys::login.name, Keys::login.place};

TEST_F(DefaultsTest, EveryKeyIsAbsentOnAFreshInstall) {
    // The fold joins the checks with &&, so one key that is present makes the whole result false.
    const auto absent = [](const auto&... keys) { return (!Defaults::contains(keys) && ...); };
    EXPECT_TRUE(absent(Keys::idfaKey, Keys::targetAudience, Keys::token, Keys::login, Keys::loginNew,
                       Keys::profile, Keys::countryCodeUser, Keys::history, Keys::myListByProgram,
                       Keys::location, Keys::watch, Keys::selectedDate, Keys::selectedSeason,
                       Keys::isProgramRated, Keys::isBookmarked, Keys::categoryList, Keys::isShowAltura,
                       Keys::selectedChannel, Keys::bookmarkProgramArray, Keys::bookmarkEpisodeArray,
                       Keys::bookmarkExtraArray, Keys::bookmarkClipArray, Keys::bookmarkPhotoArray,
                       Keys::tokenNews, Keys::paginationStatusModelArray, Keys::quizTimer));
    EXPECT_EQ(Defaults::get(Keys::token), std::nullopt);
    EXPECT_EQ(Defaults::get(Keys::isShowAltura), std::nullopt);
    EXPECT_EQ(Defaults::get(Keys::bookmarkClipArray), std::nullopt);
    EXPECT_EQ(Defaults::get(Keys::profile), std::nullopt);
    // A plain flag has no absent state here: a missing entry reads as false.
    EXPECT_FALSE(plain().boolForKey(PlainDefaultsKeys::launchedBefore));
}

TEST_F(DefaultsTest, EachStorageFormSurvivesARestart) {
    ProfileModel profile;
    profile.data = DataProfileModel{};
    profile.data->id = 9007;
    profile.data->displayName = "Rani";

    Defaults::set(Keys::quizTimer, "12||30||4||0||2");
    Defaults::set(Keys::isShowAltura, false);
    // The repeated 5 and the unsorted order show that the list is kept as written, not treated as
    // a set.
    Defaults::set(Keys::bookmarkEpisodeArray, std::vector<std::int64_t>{5, 3, 5});
    Defaults::set(Keys::profile, profile);
    restart();

    EXPECT_EQ(Defaults::get(Keys::quizTimer), "12||30||4||0||2");
    EXPECT_EQ(Defaults::get(Keys::isShowAltura), false) << "a stored false is not absence";
    EXPECT_EQ(Defaults::get(Keys::bookmarkEpisodeArray), (std::vector<std::int64_t>{5, 3, 5}));
    EXPECT_EQ(Defaults::get(Keys::profile), profile);

    // The forms in the store, which earlier versions' data must keep matching.
    EXPECT_EQ(plain().string("quizTimer"), "12||30||4||0||2");
    EXPECT_EQ(plain().boolean("isShowAltura"), false);
    EXPECT_EQ(plain().integerArray("bookmarkEpisodeArray"), (std::vector<std::int64_t>{5, 3, 5}));
    // Must stop the test on failure, because the next line dereferences the data.
    ASSERT_TRUE(plain().data("profile"));
    // A record is stored as the bytes of its JSON text, so changing the encoding also changes what
    // is on disk.
    EXPECT_EQ(platform::stringFromData(*plain().data("profile")), kits::json::encode(profile));
}

TEST_F(DefaultsTest, WritingNothingOrRemovingClearsTheEntry) {
    Defaults::set(Keys::selectedDate, "05 March 2021");
    // Setting nullopt removes the entry, unlike the empty text below, which is stored.
    Defaults::set(Keys::selectedDate, std::nullopt);
    EXPECT_FALSE(Defaults::contains(Keys::selectedDate));

    Defaults::set(Keys::selectedSeason, "");
    EXPECT_EQ(Defaults::get(Keys::selectedSeason), "") << "the empty text is a value";
    Defaults::remove(Keys::selectedSeason);
    EXPECT_EQ(Defaults::get(Keys::selectedSeason), std::nullopt);
}

TEST_F(DefaultsTest, ValueOfAnotherFormReadsAbsent) {
    // The text "true" is not converted to a boolean; a value of the wrong type reads as absent.
    plain().setString("isShowAltura", "true");
    // The JSON is well formed, but an id given as text does not fit the numeric field, so decoding
    // fails.
    plain().setData("profile", platform::dataFromString(R"({"data":{"id":"not a number"}})"));
    EXPECT_EQ(Defaults::get(Keys::isShowAltura), std::nullopt);
    EXPECT_EQ(Defaults::get(Keys::profile), std::nullopt);
    EXPECT_TRUE(plain().data("profile")) << "a record that does not decode stays stored";
}

TEST_F(DefaultsTest, CredentialsLiveInTheKeychainOnly) {
    Defaults::set(Keys::token, "T");
    Defaults::set(Keys::loginNew, "L");
    Defaults::set(Keys::tokenNews, "N");
    Defaults::set(signInKey, SignInRecord{"L"});
    restart();

    // Text goes into the keychain as it is, without JSON quotes, while the sign-in record is
    // stored as a JSON object.
    EXPECT_EQ(keychain().get("token"), "T");
    EXPECT_EQ(keychain().get("loginNew"), "L");
    EXPECT_EQ(keychain().get("tokenNews"), "N");
    EXPECT_EQ(keychain().get("login"), R"({"access_token":"L"})");
    for (const char* key : {"token", "loginNew", "tokenNews", "login"}) {
        // object() finds an entry of whatever type, so a copy in another form would be noticed
        // too.
        EXPECT_FALSE(plain().object(key)) << key;
    }
    EXPECT_EQ(Defaults::get(signInKey), SignInRecord{"L"});
    // The entry was written through signInKey, yet Keys::login finds it because both share a name
    // and place.
    EXPECT_TRUE(Defaults::contains(Keys::login));
}

TEST_F(DefaultsTest, CredentialLeftInThePlainStoreMovesOnce) {
    // Plants credentials in the plain store the way an earlier installation would have left them:
    // two as text, the sign-in record as data.
    plain().setString("token", "old-token");
    plain().setString("tokenNews", "old-news");
    plain().setData("login", platform::dataFromString(R"({"access_token":"old-token"})"));
    restart();

    EXPECT_EQ(Defaults::get(Keys::token), "old-token");
    EXPECT_EQ(Defaults::get(signInKey), SignInRecord{"old-token"});
    // No value is read here, so contains() alone must be enough to move tokenNews.
    EXPECT_TRUE(Defaults::contains(Keys::tokenNews));
    for (const char* key : {"token", "tokenNews", "login"}) {
        EXPECT_FALSE(plain().object(key)) << key << " is gone from the plain store";
    }
    // Reopening the stores proves that the moved values were written to the keychain and not just
    // held in memory.
    restart();
    EXPECT_EQ(keychain().get("token"), "old-token");
    EXPECT_EQ(keychain().get("tokenNews"), "old-news");
    EXPECT_EQ(Defaults::get(Keys::token), "old-token");
}

TEST_F(DefaultsTest, KeychainValueWinsOverAStalePlainCopy) {
    Defaults::set(Keys::loginNew, "current");
    plain().setString("loginNew", "stale"); // written by an older version running in between
    // This read has to come before the check below, since accessing the key is what removes the
    // stale plain copy.
    EXPECT_EQ(Defaults::get(Keys::loginNew), "current");
    EXPECT_FALSE(plain().object("loginNew"));
}

} // namespace
} // namespace orvo
