/*
 * Takes a user through sign-in, several sign-out paths, session expiry and the next launch, then
 * checks the stores, the requests the demo service recorded and the calls the analytics and crash
 * services logged. Tests seed the user with signIn(), drive an asynchronous operation with
 * runUntilDone() and mostly finish in expectSignedOut(). forgetStores() plays the part of a
 * relaunch: what is read after it comes from the files again, so checking before and after it
 * covers both memory and disk.
 */
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "App/Session/SessionService.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Core/Storage/SessionStore.hpp"
#include "Core/Storage/WithdrawnCredentials.hpp"

#include "ServiceTestFixture.hpp"

#include "demo_service/Response.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/CrashReportingService.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvo {
namespace {

namespace fs = std::filesystem;
using demo_service::Response;
using testing::ProbeApi;

constexpr const char* kUserToken = "seeded-session-token";
constexpr const char* kNewsToken = "seeded-news-token";
constexpr const char* kVisitorToken = "visitor-demo-token"; // the demo service's visitor answer

// Gives readAnswer() a type that needs nothing but the status block, so a reply without data still
// decodes.
struct StatusOnly {
    StatusModel status;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("status", &StatusOnly::status));
};

class SessionServiceTest : public testing::ServiceTestFixture {
protected:
    void SetUp() override {
        ServiceTestFixture::SetUp();
        // Both services are shared objects that outlive a test; without clearing them, lastCall()
        // could be answered by a call of an earlier test.
        platform::CrashReportingService::crashlytics().reset();
        platform::AnalyticsService::shared().clearCalls();
    }

    static void signIn() {
        ProfileModel profile;
        profile.data.emplace();
        profile.data->email = "viewer@example.com";
        // The token goes in twice, on its own and inside the raw answer
        // {"data":{"access_token":"seeded-session-token"}}, so a sign-out has more than one copy
        // to take back.
        SessionService::signIn(
            {kUserToken, std::string(R"({"data":{"access_token":")") + kUserToken + "\"}}", true, profile});
        SessionService::storeNewsToken(kNewsToken);
        ASSERT_TRUE(ProfileStore::isSignedIn());
        // Proves that the email was set as the user id, so that finding an empty id after a
        // sign-out shows a real change.
        ASSERT_EQ(
            platform::CrashReportingService::crashlytics().lastCall("setUserID")->parameters.at("value"),
            platform::ServiceValue("viewer@example.com"));
    }

    // Hands the operation a completion that sets a flag, then turns the loop until the flag is set
    // or the wait time is over. A completion that runs before start() returns works too, because
    // the flag is first read afterwards.
    void runUntilDone(const std::function<void(std::function<void()>)>& start) {
        bool done = false;
        start([&] { done = true; });
        ASSERT_TRUE(loop().runUntil([&] { return done; }, support::kWaitTimeoutSeconds));
    }

    // Nothing of the user who left is stored, sent or attached to the services.
    void expectSignedOut(const std::optional<std::string>& token) {
        EXPECT_EQ(Defaults::get(DefaultsKeys::token), token);
        EXPECT_FALSE(Defaults::contains(DefaultsKeys::loginNew));
        EXPECT_FALSE(Defaults::contains(DefaultsKeys::tokenNews));
        EXPECT_FALSE(Defaults::contains(DefaultsKeys::login));
        EXPECT_FALSE(ProfileStore::isSignedIn());
        // Only the user's token is ruled out here: a visitor token, or no header at all, is a
        // valid result.
        for (const auto& sent : sentCredentials()) {
            EXPECT_NE(sent, std::optional<std::string>(kUserToken));
        }
    }

    // Reads the raw bytes on disk, past the keychain's own lookup, so a test can tell what the
    // file still holds from what the store hands out. A file that cannot be opened gives an empty
    // text.
    static std::string keychainFile() {
        std::ifstream in(platform::Keychain::standard().path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SessionServiceTest, EverySignOutPathTakesBackEveryCredentialAcrossARestart) {
    // This token differs from the demo service's visitor answer, so the token left at the end
    // shows its source: the sign-out reply or a separate visitor request.
    const std::string visitorReply = R"({"status":{"code":0,"message_client":"","message_server":""},)"
                                     R"("data":{"access_token":"signout-visitor-token"}})";
    struct Case {
        const char* label;
        SignOutPath path;
        Response reply;
        const char* token;   // "token" afterwards
        bool notifiesHome;   // "updatePageToHomeAfterLogin"
        int visitorRequests; // visitor tokens fetched after the reply
    };
    // The account tab and the short-video rows keep the token of a good reply and fetch none;
    // without a usable one, the account tab fetches a visitor token. The profile editor fetches
    // one even when the reply brings a token, and notifies only after a reply that did not fail:
    // its 502 row ends with one visitor request and no notification.
    const Case cases[] = {
        {"account tab", SignOutPath::accountTab, Response::jsonText(visitorReply), "signout-visitor-token",
         false, 0},
        {"account tab, reply without a token", SignOutPath::accountTab, Response::statusBlock(200, 0, "", ""),
         kVisitorToken, false, 1},
        {"account tab, failed reply", SignOutPath::accountTab, Response::text("<html>", 500, "text/html"),
         kVisitorToken, false, 1},
        {"short-video settings", SignOutPath::shortVideoSettings, Response::jsonText(visitorReply),
         "signout-visitor-token", false, 0},
        {"short-video profile editor", SignOutPath::shortVideoProfileEditor, Response::jsonText(visitorReply),
         "signout-visitor-token", true, 0},
        {"profile editor", SignOutPath::profileEditor, Response::jsonText(visitorReply), kVisitorToken, true,
         1},
        {"profile editor, failed reply", SignOutPath::profileEditor, Response::text("", 502, "text/plain"),
         kVisitorToken, false, 1},
        {"profile editor, reply without a token", SignOutPath::profileEditor,
         Response::jsonText(R"({"status":{"code":0,"message_client":"","message_server":""}})"),
         kVisitorToken, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Googletest runs SetUp() and TearDown() once around the whole body, so each row renews
        // the fixture itself. TearDown() comes first because the fixture is already set up; the
        // last row is torn down by the framework.
        TearDown();
        SetUp();
        signIn();
        int notified = 0;
        auto observer = platform::NotificationCenter::defaultCenter().addObserver(
            "updatePageToHomeAfterLogin", [&](const platform::Notification&) { ++notified; });
        // Drops whatever was logged before the sign-out, so that requests[0] below is the sign-out
        // request.
        demo().clearRequests();
        demo().addRoute("POST", "/api/v1/logout", c.reply);

        runUntilDone([&](auto done) { SessionService::signOut(c.path, done); });
        // The observer writes to a counter local to this iteration, so it must be gone before the
        // next row begins.
        platform::NotificationCenter::defaultCenter().removeObserver(observer);

        const auto requests = demo().requests();
        ASSERT_GE(requests.size(), 1u);
        // The user's token may be withdrawn only once this request has been signed with it.
        EXPECT_EQ(requests[0].header("Authorization"), kUserToken) << "the sign-out request is signed";
        int visitors = 0;
        for (const auto& request : requests) {
            visitors += request.path == "/api/v1/visitor" ? 1 : 0;
        }
        EXPECT_EQ(visitors, c.visitorRequests);
        EXPECT_EQ(notified, c.notifiesHome ? 1 : 0);
        EXPECT_EQ(
            platform::CrashReportingService::crashlytics().lastCall("setUserID")->parameters.at("value"),
            platform::ServiceValue(""));
        // The two services are cleared differently: crash reporting receives an empty string,
        // analytics a call with no "value" parameter at all.
        ASSERT_TRUE(platform::AnalyticsService::shared().lastCall("setUserID"));
        EXPECT_EQ(platform::AnalyticsService::shared().lastCall("setUserID")->parameters.count("value"), 0u);
        expectSignedOut(c.token);

        forgetStores(); // the next launch
        expectSignedOut(c.token);
    }
}

TEST_F(SessionServiceTest, AnExpiredSessionLeavesOnlyAFreshVisitorToken) {
    signIn();
    // The expiry arrives as HTTP 200 with code 13 in the status block, so it can be recognised
    // only by decoding the body.
    demo().addRoute("GET", "/api/v1/livetv-probe",
                    Response::statusBlock(200, 13, "Please sign in again.", ""));
    ProbeApi probe;
    probe.route = "livetv-probe";
    probe.rule = AuthorizationRule::token;
    auto answer = send(probe);
    ASSERT_TRUE(answer);
    auto outcome = readAnswer<StatusOnly>(*answer);
    ASSERT_TRUE(outcome.failure() && outcome.failure()->isSessionExpired());

    runUntilDone([](auto done) { SessionService::sessionExpired(done); });
    expectSignedOut(kVisitorToken);
    forgetStores();
    expectSignedOut(kVisitorToken);
}

TEST_F(SessionServiceTest, TheMeasurementUserIdGoesWithTheUser) {
    auto* sdk = ZenkaDigitalAnalytics::initSdk_("measurement-test-key", "measurement.dev.orvo.example");
    ASSERT_NE(sdk, nullptr);
    ZenkaDigitalAnalytics::setUserID("user-9");
    ASSERT_EQ(sdk->userID(), "user-9");
    signIn();
    runUntilDone([](auto done) { SessionService::sessionExpired(done); });
    // The replacement id is not a fixed value, so it is kept and compared with the one read back
    // from storage below; a match shows that it was saved and not just held in memory.
    const std::string anonymous = sdk->userID();
    EXPECT_NE(anonymous, "user-9");
    EXPECT_FALSE(anonymous.empty());
    ZenkaDigitalAnalytics::setUserID(std::nullopt); // reads the stored entry again
    EXPECT_EQ(sdk->userID(), anonymous);
}

// The keychain's folder cannot be written during the sign-out (a read-only folder, a full disk):
// its file keeps the user's tokens, yet after a relaunch none is read or sent, and the launch
// removes them before any request.
TEST_F(SessionServiceTest, ASignOutTheKeychainCouldNotSaveIsFinishedAtTheNextLaunch) {
    // Sign-in has to come before the folder is moved, so that the file set aside contains the
    // user's tokens.
    signIn();
    const fs::path folder = platform::Keychain::standard().path().parent_path();
    const fs::path aside = folder.string() + ".aside";
    fs::rename(folder, aside);
    std::ofstream(folder) << "not a folder"; // every save now fails, even for root

    demo().addRoute("POST", "/api/v1/logout", Response::statusBlock(200, 0, "", ""));
    runUntilDone([](auto done) { SessionService::signOut(SignOutPath::accountTab, done); });
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), kVisitorToken) << "this run goes on as a visitor";

    // The plain file must go first: a folder cannot be renamed onto an existing file.
    fs::remove(folder);
    fs::rename(aside, folder);
    forgetStores(); // relaunch: the file still holds the user's tokens
    // Without the old token still on disk, the checks that follow would pass without proving
    // anything.
    ASSERT_NE(keychainFile().find(kUserToken), std::string::npos);
    // No token is expected, not even the visitor's: that one was stored while saves were failing,
    // so it never reached the file.
    expectSignedOut(std::nullopt);

    // Relaunches once more, so that resumeAtLaunch() starts from the files and not from values the
    // previous check loaded.
    forgetStores();
    SessionService::resumeAtLaunch();
    EXPECT_EQ(keychainFile().find(kUserToken), std::string::npos);
    EXPECT_EQ(keychainFile().find(kNewsToken), std::string::npos);
    EXPECT_TRUE(WithdrawnCredentials::empty());
    expectSignedOut(std::nullopt);
}

TEST_F(SessionServiceTest, ASignInAfterASignOutIsReadAgain) {
    signIn();
    runUntilDone([](auto done) { SessionService::sessionExpired(done); });
    // signIn() uses the same constants both times, so a record of withdrawn tokens that outlived
    // the new sign-in would hide all three entries.
    signIn(); // the service may hand out the same token again
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), kUserToken);
    EXPECT_EQ(Defaults::get(DefaultsKeys::loginNew), kUserToken);
    EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), kNewsToken);
}

} // namespace
} // namespace orvo
