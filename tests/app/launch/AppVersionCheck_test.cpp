/*
 * Launches the app against a demo service that returns a chosen version status and checks which
 * update pop-up appears, how it can be dismissed and whether the tracking step runs. The fixture
 * stores a token and the launched-before flag, then a helper launches, moves the clock on by a
 * second and settles the answer. The route must be added before that helper is called. Pop-up
 * state is reached through global functions, so it is cleared after each test.
 */
#include "LaunchFixture.hpp"

#include "App/AppVersion/AppVersionManager.hpp"
#include "App/AppVersion/UpdatePopup.hpp"
#include "Classes/CustomView/OrvoPlusPopupView.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Helpers/PopupMessage.hpp"
#include "platform/services/TrackingAuthorization.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include "TestPaths.hpp"
#include <filesystem>
#include <fstream>

namespace launchtest {
namespace {

using demo_service::Response;

struct StatusCase {
    // The name becomes the suffix of the generated test's name, where spaces are not allowed; this
    // is why the cases use forms like noStatusBlock.
    const char* name;
    const char* answer; // the version-status body
    bool popup;         // an update pop-up shows
    bool skipButton;    // ... with a Skip button (offered update)
    bool trackingAsked; // the tracking step runs
};

class VersionCheckTest : public LaunchFixture, public ::testing::WithParamInterface<StatusCase> {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // These values come after the base setup, so they are in place when a test launches the
        // app.
        platform::UserDefaults::standard().setBool(orvo::PlainDefaultsKeys::launchedBefore, true);
        orvo::Defaults::set(orvo::DefaultsKeys::token, std::string("stored-token"));
    }
    void TearDown() override {
        // The pop-up is hidden before the base fixture is taken down. This also runs after tests
        // that showed none.
        orvo::hideUpdatePopup();
        LaunchFixture::TearDown();
    }
    void answerWith(const std::string& body) {
        demo().addRoute("GET", "/api/v1/version-status", Response::jsonText(body));
    }
    // Launches, lets the check run a second later and settles its answer.
    void launchAndCheck() {
        launch();
        EXPECT_TRUE(drain());
        // Tracking calls made during the launch itself are forgotten, so what is left afterwards
        // came from the version check.
        platform::TrackingAuthorization::shared().clearCalls();
        loop().advance(1.0);
        EXPECT_TRUE(drain());
        loop().runOnce(0);
    }
    // Gives null when no view with that text is found, which the tests use to show that a button
    // is absent.
    static platform::UIView* onScreen(const std::string& text) { return platform::ViewQuery::find(text); }
};

TEST_P(VersionCheckTest, ShowsThePopupTheStatusAsksFor) {
    const StatusCase& c = GetParam();
    answerWith(c.answer);
    launchAndCheck();

    EXPECT_EQ(orvo::isUpdatePopupShown(), c.popup);
    if (c.popup) {
        EXPECT_NE(onScreen("Update"), nullptr);
        // The Skip button is what separates an offered update from a forced one; both have an
        // Update button.
        EXPECT_EQ(onScreen("Skip") != nullptr, c.skipButton);
    }
    // Tracking is compared in both directions: a missing call fails the "none" case, and an extra
    // call fails the others.
    EXPECT_EQ(platform::TrackingAuthorization::shared().calls().empty(), !c.trackingAsked);
}

// Status 1 forces, 2 offers and 3 lets the tracking step go on. Other numbers, a missing block and
// the text "1" do nothing at all, so a number sent as a string is not converted.
INSTANTIATE_TEST_SUITE_P(
    Statuses, VersionCheckTest,
    ::testing::Values(StatusCase{"forced", R"({"status":{"status":1,"message_client":"Please update"}})",
                                 true, false, false},
                      StatusCase{"offered", R"({"status":{"status":2}})", true, true, false},
                      StatusCase{"none", R"({"status":{"status":3}})", false, false, true},
                      StatusCase{"zero", R"({"status":{"status":0}})", false, false, false},
                      StatusCase{"four", R"({"status":{"status":4}})", false, false, false},
                      StatusCase{"noStatusBlock", R"({"data":{"code":0}})", false, false, false},
                      StatusCase{"statusAsText", R"({"status":{"status":"1"}})", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Inherits the parameterized fixture for its helpers but is used with TEST_F, so its tests must
// not call GetParam.
class VersionPopupTest : public VersionCheckTest {
protected:
    // Taps the dimmed screen around the pop-up; true when the pop-up is still shown afterwards.
    static bool staysAfterATapBesideIt() {
        auto* card = orvo::shownPopupMessage();
        auto* window = card ? card->window() : nullptr;
        // No pop-up counts as not staying. The caller asserts beforehand that one is shown, so
        // this result cannot pass for a successful dismissal.
        if (window == nullptr) {
            return false;
        }
        // Layout has to be settled before the tap, because a tap by position depends on the views'
        // frames. The point (5, 5) lies near the window's corner, beside the card.
        window->layoutIfNeeded();
        platform::TapSimulator::tapAt(*window, {5, 5});
        return orvo::isUpdatePopupShown();
    }
};

// Only an offered update may be waved away; a forced one stays until the app is updated.
TEST_F(VersionPopupTest, OnlyAnOfferedUpdateGoesOnATapBesideIt) {
    struct Case {
        const char* answer;
        bool stays;
    };
    const Case cases[] = {{R"({"status":{"status":1}})", true}, {R"({"status":{"status":2}})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case gets a fresh launch. The framework has already run SetUp once and will run
        // TearDown at the end, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        answerWith(c.answer);
        launchAndCheck();
        ASSERT_TRUE(orvo::isUpdatePopupShown());
        // A forced pop-up has no gesture recognizers, while an offered one has at least one.
        EXPECT_EQ(orvo::shownPopupMessage()->gestureRecognizers().empty(), c.stays) << "no swipe either";
        EXPECT_EQ(staysAfterATapBesideIt(), c.stays);
        loop().runOnce(0);
    }
}

TEST_F(VersionPopupTest, ForcedUpdateOpensTheStorePageAndStays) {
    answerWith(R"({"status":{"status":1,"message_client":"Please update"}})");
    launchAndCheck();
    // The pop-up's text comes from message_client in the answer. This is an assertion because the
    // taps below need the pop-up to exist.
    ASSERT_NE(onScreen("Please update"), nullptr);
    platform::TapSimulator::tap(*onScreen("Update"));
    loop().runOnce(0);
    ASSERT_EQ(platform::UIApplication::shared().openedURLs().size(), 1u);
    EXPECT_EQ(platform::UIApplication::shared().openedURLs()[0].url,
              "itms-apps://apps.store.example/app/id1493027581?ls=1");
    // Opening the store does not close the pop-up, so the user finds it again on returning to the
    // app.
    EXPECT_TRUE(orvo::isUpdatePopupShown());
}

TEST_F(VersionPopupTest, OfferedUpdateIsSkippedWithoutStoringAnything) {
    answerWith(R"({"status":{"status":2}})");
    launchAndCheck();
    platform::TapSimulator::tap(*onScreen("Skip"));
    loop().runOnce(0);
    EXPECT_FALSE(orvo::isUpdatePopupShown());
    // Skip closes the pop-up without opening the store page.
    EXPECT_TRUE(platform::UIApplication::shared().openedURLs().empty());
}

TEST_F(VersionPopupTest, AVisitorTokenIsFetchedAtMostTwiceWhenTheCheckCannotRun) {
    // A bundle without a short version can never send the check: it asks for a visitor token,
    // once more, and stops.
    orvo::Defaults::remove(orvo::DefaultsKeys::token);
    // A copy of the current bundle is kept, because its identifier and settings are read again
    // when the replacement is installed.
    const platform::Bundle bundle = platform::Bundle::main();
    std::string error;
    namespace fs = std::filesystem;
    // The resources are copied into the sandbox so that the source tree's Info.json is not
    // overwritten.
    const fs::path resources = sandbox() / "NoVersion";
    fs::copy(fs::path(ORVO_SOURCE_DIR) / "Orvo/Resources", resources, fs::copy_options::recursive);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the bundle is loaded from it.
    std::ofstream(resources / "Info.json", std::ios::trunc)
        << R"({"identifier": "tv.orvo.app", "shortVersion": "", "build": "1"})";
    auto loaded = platform::Bundle::load(resources, error);
    ASSERT_TRUE(loaded) << error;
    // The replacement takes over the identifier and connection settings of the bundle in use. Both
    // settings are dereferenced directly and must therefore be present.
    platform::Bundle::setMain(loaded->withIdentifier(bundle.identifier())
                                  .withSetting("httpCAFile", *bundle.setting("httpCAFile"))
                                  .withSetting("httpConnectTo", *bundle.setting("httpConnectTo")));

    // The check is called directly, without a launch, so no other request is mixed into the
    // counts.
    orvo::AppVersionManager::shared().checkVersion();
    EXPECT_TRUE(drain());
    std::size_t visitors = 0;
    for (const auto& request : demo().requests()) {
        visitors += request.path == "/api/v1/visitor" ? 1 : 0;
    }
    EXPECT_EQ(visitors, 2u);
    // Two visitor requests out of two in total means that no version-status request was sent and
    // no third attempt was made.
    EXPECT_EQ(demo().requestCount(), 2u);
}

} // namespace
} // namespace launchtest
