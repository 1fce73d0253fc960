// What the application object does for the app's stores when it leaves the front and when it ends.
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "support/TestSandbox.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Gives each test its own sandbox and standard user defaults. The sandbox root and the main bundle
// are set before the defaults are reset, so the defaults created next are made with both in place.
class ApplicationLifecycle : public support::UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        Sandbox::setRoot(sandbox.path());
        Bundle::setMain(Bundle().withIdentifier("tv.orvo.test"));
        UserDefaults::resetStandard();
    }
    void TearDown() override {
        UserDefaults::resetStandard();
        // The application object is shared and was handed a raw pointer to a delegate owned by the
        // test, so the pointer is cleared before later tests can use it.
        UIApplication::shared().setDelegate(nullptr);
        UIKitFixture::TearDown();
    }

    // A write that fails because a file sits where the preferences folder should be; the
    // blocker goes again, so only a later synchronize can save the value.
    void writeWhileBlocked() {
        std::filesystem::create_directories(sandbox / "Library");
        std::ofstream(sandbox / "Library/Preferences") << "in the way";
        UserDefaults& defaults = UserDefaults::standard();
        // The failing write is expected to complain on stderr; capturing and dropping the text
        // keeps it out of the test log.
        testing::internal::CaptureStderr();
        defaults.setString("token", "abc");
        testing::internal::GetCapturedStderr();
        std::filesystem::remove(sandbox / "Library/Preferences");
        // A second object on the same path reads what is on the disk, not what the standard object
        // holds in memory. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_FALSE(UserDefaults(defaults.path()).string("token"));
    }

    // Reads through a new object for the same reason; a missing token becomes an empty string,
    // which fails the comparison with "abc".
    std::string savedToken() const {
        return UserDefaults(UserDefaults::standard().path()).string("token").value_or("");
    }

    support::TestSandbox sandbox;
};

// The notification observer in the test appends to the same list, which is how the order of the
// two calls can be compared.
struct TerminationRecorder : UIApplicationDelegate {
    void applicationWillTerminate(UIApplication&) override { calls.push_back("delegate"); }
    std::vector<std::string> calls;
};

TEST_F(ApplicationLifecycle, GoingToTheBackgroundPutsTheUserDefaultsOnTheDisk) {
    writeWhileBlocked();
    UIApplication::shared().setApplicationState(UIApplicationState::background);
    EXPECT_EQ(savedToken(), "abc");
}

TEST_F(ApplicationLifecycle, TerminatingTellsTheDelegateThenSavesTheStores) {
    auto recorder = std::make_shared<TerminationRecorder>();
    UIApplication::shared().setDelegate(recorder.get());
    auto observer = NotificationCenter::defaultCenter().addObserver(
        "UIApplicationWillTerminateNotification",
        [&](const Notification&) { recorder->calls.push_back("posted"); });
    // The token is still unsaved when terminate starts, so finding it on the disk afterwards shows
    // that terminate wrote it.
    writeWhileBlocked();

    UIApplication::shared().terminate();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"delegate", "posted"}));
    EXPECT_EQ(savedToken(), "abc");
}

} // namespace
