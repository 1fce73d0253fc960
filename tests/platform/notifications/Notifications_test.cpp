/*
 * Runs remote notifications through the service extension, the app and the notification centre,
 * and checks what each step passes on. A payload goes from deliver to the extension host, which
 * may rewrite it, then to the app callback and the centre's delegate, which logs being asked to
 * present or open it. Other tests cover the content extension's drawing and the push SDK's
 * registration. The run loop, application, centre and marketing service are shared by the whole
 * process, so state must be reset between tests, and answers arrive only while the main run loop
 * is run.
 */
#include "platform/foundation/RunLoop.hpp"
#include "platform/notifications/RemoteNotificationDelivery.hpp"
#include "platform/services/MarketingService.hpp"
#include "platform/services/UserNotificationCenter.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "support/TestSandbox.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

// Logs the centre's calls in order as "present" or "open" plus the title, so that a test can
// compare content and sequence in one vector.
struct CenterDelegate : UserNotificationCenterDelegate {
    std::vector<std::string> events;
    static std::string title(const boost::json::object& userInfo) {
        const auto* aps = userInfo.if_contains("aps");
        const auto* alert = aps ? aps->as_object().if_contains("alert") : nullptr;
        // The alert may also be a plain string, so its type is checked before the title is looked
        // up. A missing aps, alert or title gives an empty string.
        const auto* text = alert && alert->is_object() ? alert->as_object().if_contains("title") : nullptr;
        return text && text->is_string() ? std::string(text->as_string()) : "";
    }
    void willPresentNotification(UserNotificationCenter&, const boost::json::object& userInfo,
                                 std::function<void(unsigned)> completion) override {
        events.push_back("present " + title(userInfo));
        // Answers at once, allowing alert, sound and badge. Both delegate methods must call their
        // completion so that the centre can carry on.
        completion(optionAlert | optionSound | optionBadge);
    }
    void didReceiveNotificationResponse(UserNotificationCenter&, const boost::json::object& userInfo,
                                        std::function<void()> completion) override {
        events.push_back("open " + title(userInfo));
        completion();
    }
};

class NotificationsTest : public ::testing::Test {
protected:
    // Resets the shared objects before use, so that nothing left by an earlier test leaks in. The
    // delegate is set last because resetting the centre afterwards could undo it.
    void SetUp() override {
        RunLoop::main().reset();
        RunLoop::main().useVirtualClock();
        UIApplication::shared().reset();
        UserNotificationCenter::current().reset();
        UserNotificationCenter::current().setDelegate(&delegate);
    }
    // Runs before the fixture's members are destroyed, so the centre is reset while the delegate
    // it was given still exists.
    void TearDown() override {
        UserNotificationCenter::current().reset();
        RunLoop::main().reset();
    }

    // Stands in for the App Group folder. It lies inside the sandbox, so files the extension
    // writes there can be read back by the test.
    std::filesystem::path group() const { return sandbox.path() / "AppGroup"; }

    // Delivers `payload` (opened by the person) and waits for the centre's delegate.
    std::pair<boost::json::object, ServiceExtensionOutcome> deliver(const NotificationExtensionHost& host,
                                                                    const std::string& payload) {
        // Stays empty until the last callback fills it, which is what the run loop waits for
        // below. The callbacks hold references to it and to the fixture.
        std::optional<std::pair<boost::json::object, ServiceExtensionOutcome>> result;
        RemoteNotificationDelivery::deliver(
            host, boost::json::parse(payload).as_object(), true,
            [&](const boost::json::object& content) { appTitles.push_back(CenterDelegate::title(content)); },
            [&](const boost::json::object& content, ServiceExtensionOutcome outcome) {
                result.emplace(content, outcome);
            });
        EXPECT_TRUE(
            RunLoop::main().runUntil([&] { return result.has_value(); }, support::kWaitTimeoutSeconds));
        // After a timeout the EXPECT above has already failed the test; the fallback merely avoids
        // reading an empty optional.
        return result.value_or(std::pair{boost::json::object{}, ServiceExtensionOutcome::failed});
    }

    support::TestSandbox sandbox;
    CenterDelegate delegate;
    std::vector<std::string> appTitles;
};

// The title differs between aps ("Orvo") and qg ("Live now"), so the title that arrives tells
// whether the extension rewrote the payload. The mutable-content flag is what asks for the
// extension.
const std::string sdkPayload =
    R"({"aps":{"mutable-content":1,"alert":{"title":"Orvo","body":"old"}},"qg":{"id":"n-17","title":"Live now","body":"The final starts"}})";

TEST_F(NotificationsTest, TheServiceExtensionRewritesAPayloadOnItsWayToTheApp) {
    NotificationExtensionHost host(group());
    auto [content, outcome] = deliver(host, sdkPayload);
    EXPECT_EQ(outcome, ServiceExtensionOutcome::rewritten);
    EXPECT_EQ(appTitles, std::vector<std::string>{"Live now"});
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"present Live now", "open Live now"}));
    // The extension notes the id from qg in this file as a JSON string, hence the quotes in the
    // expected line.
    std::ifstream delivered(group() / "QGPush" / "delivered.jsonl");
    std::string line;
    std::getline(delivered, line);
    EXPECT_EQ(line, "\"n-17\"") << "the extension shares the App Group folder with the app";
}

TEST_F(NotificationsTest, APayloadPassesUnchangedWhenTheExtensionIsNotAskedFailsOrRunsOutOfTime) {
    auto stalling = sandbox.path() / "stalling-extension";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before it is run. With exec, sleep replaces the shell, leaving a single process to stop
    // instead of a shell with a child.
    std::ofstream(stalling) << "#!/bin/sh\nexec sleep 30\n";
    // A file made by ofstream is not executable, and without this the case would test a failed
    // start instead of a stall.
    std::filesystem::permissions(stalling, std::filesystem::perms::owner_all);

    struct Case {
        std::string program;
        std::string payload;
        ServiceExtensionOutcome outcome;
    };
    // Has a qg title but no mutable-content flag, so the extension must be skipped and the title
    // must stay "Orvo".
    const std::string plain = R"({"aps":{"alert":{"title":"Orvo"}},"qg":{"title":"Live now"}})";
    // An empty program leaves the host's default in place, so the first case depends on the
    // payload alone. The other two send a payload that would be rewritten if their program worked.
    const std::vector<Case> cases{
        {"", plain, ServiceExtensionOutcome::skipped},
        {stalling.string(), sdkPayload, ServiceExtensionOutcome::expired},
        {(sandbox.path() / "missing-extension").string(), sdkPayload, ServiceExtensionOutcome::failed},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.program);
        NotificationExtensionHost host(group());
        if (!test.program.empty()) {
            host.setServiceExtensionProgram(test.program);
        }
        // Far below the script's 30 seconds, so the stalling case expires quickly. It has to be
        // set before the delivery starts.
        host.setServiceTimeLimit(0.3);
        // One delegate serves the whole loop, so the events of the previous case must go first.
        delegate.events.clear();
        auto [content, outcome] = deliver(host, test.payload);
        EXPECT_EQ(outcome, test.outcome);
        EXPECT_EQ(content, boost::json::parse(test.payload).as_object());
        EXPECT_EQ(delegate.events, (std::vector<std::string>{"present Orvo", "open Orvo"}));
    }
}

TEST_F(NotificationsTest, InTheBackgroundTheCentreShowsNothingUntilOpened) {
    // Set before the delivery, because the centre's choice to ask the delegate about presenting
    // depends on it. The payload is still rewritten, as the title in the open event shows.
    UIApplication::shared().setApplicationState(UIApplicationState::background);
    NotificationExtensionHost host(group());
    deliver(host, sdkPayload);
    EXPECT_EQ(delegate.events, std::vector<std::string>{"open Live now"});
}

// The content extension draws only what it claims: a payload of the push SDK's category, once the
// SDK has registered it. Anything else gets the system's view (title and body).
TEST_F(NotificationsTest, TheContentExtensionDrawsTheCategoryItClaims) {
    struct Case {
        const char* name;
        bool sdkStarted;
        std::string category;
        std::vector<std::string> lines;
    };
    // The drawn view adds a third line, made from the image address in qg; the system's view has
    // just title and body.
    const std::vector<std::string> drawn{"Live now", "The final", "[image https://img.orvo.example/f.png]"};
    const std::vector<std::string> system{"Live now", "The final"};
    const std::vector<Case> cases{
        {"the SDK's category", true, MarketingService::richCategory, drawn},
        {"the SDK's category before it registered", false, MarketingService::richCategory, system},
        {"another category", true, "other", system},
        {"no category", true, "", system},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Forgets the category registered by the previous case; otherwise the second case would
        // not test an unregistered one. It must come before start, which registers the category
        // again.
        UserNotificationCenter::current().reset();
        if (test.sdkStarted) {
            MarketingService::sharedInstance().start("app", "group");
        }
        boost::json::object payload =
            boost::json::parse(
                R"({"aps":{"alert":{"title":"Live now","body":"The final"}},"qg":{"image":"https://img.orvo.example/f.png"}})")
                .as_object();
        // An empty category leaves the key out of the payload altogether, instead of sending an
        // empty string.
        if (!test.category.empty()) {
            payload["aps"].as_object()["category"] = test.category;
        }
        NotificationExtensionHost host(group());
        std::optional<std::vector<std::string>> lines;
        host.expand(payload, [&](const std::vector<std::string>& shown) { lines = shown; });
        // Asserted because lines is dereferenced next, and it is filled only once the host has
        // answered.
        ASSERT_TRUE(
            RunLoop::main().runUntil([&] { return lines.has_value(); }, support::kWaitTimeoutSeconds));
        EXPECT_EQ(*lines, test.lines);
    }
    // TearDown does not reset the marketing service, so a test that starts it has to do so.
    MarketingService::sharedInstance().reset();
}

// Logs the answers to registration with a prefix that tells success from failure. The token is
// appended as raw bytes, not as hex.
struct RegistrationDelegate : UIApplicationDelegate {
    std::vector<std::string> answers;
    void didRegisterForRemoteNotifications(UIApplication&, const std::string& token) override {
        answers.push_back("token " + token);
    }
    void didFailToRegisterForRemoteNotifications(UIApplication&, const std::string& error) override {
        answers.push_back("failed " + error);
    }
};

// Started, the push SDK registers its category (with its buttons) and the app for remote
// notifications; the push service's answer reaches the application's delegate on the main queue.
TEST_F(NotificationsTest, TheStartedPushSdkRegistersItsCategoryAndTheAppForRemoteNotifications) {
    RegistrationDelegate app;
    auto& application = UIApplication::shared();
    application.setDelegate(&app);
    // The length is given because the token contains a zero byte; without it the string would end
    // after two bytes. The test thereby shows that the token arrives whole.
    application.setRemoteNotificationDeviceToken(std::string("\x01\xfe\x00\x7f", 4));
    MarketingService::sharedInstance().start("app", "group");
    EXPECT_TRUE(app.answers.empty()) << "the answer comes later, on the main queue";
    // The answer is queued on the main run loop, so one pass without waiting is enough to deliver
    // it.
    RunLoop::main().runOnce(0);
    EXPECT_EQ(app.answers, std::vector<std::string>{"token " + std::string("\x01\xfe\x00\x7f", 4)});
    EXPECT_TRUE(application.isRegisteredForRemoteNotifications());

    const auto& categories = UserNotificationCenter::current().notificationCategories();
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].identifier, MarketingService::richCategory);
    // Compares the buttons in order with their options: open brings the app to the foreground,
    // dismiss has no option set.
    EXPECT_EQ(categories[0].actions,
              (std::vector<UNNotificationAction>{{"open", "Open", actionOptionForeground},
                                                 {"dismiss", "Dismiss", 0}}));

    app.answers.clear();
    application.setRemoteNotificationRegistrationError("no push entitlement");
    application.registerForRemoteNotifications();
    RunLoop::main().runOnce(0);
    EXPECT_EQ(app.answers, std::vector<std::string>{"failed no push entitlement"});
    // The earlier registration succeeded, so this shows that a later failure takes the registered
    // state back.
    EXPECT_FALSE(application.isRegisteredForRemoteNotifications());

    // Without a token set, one is made once and kept for the installation.
    application.reset();
    // Set again because the application has just been reset.
    application.setDelegate(&app);
    app.answers.clear();
    application.registerForRemoteNotifications();
    application.registerForRemoteNotifications();
    RunLoop::main().runOnce(0);
    ASSERT_EQ(app.answers.size(), 2u);
    // The token made here is 32 characters long, after the logged prefix. Both calls are answered
    // in the single pass above, and equal answers show that the second call reused the token.
    EXPECT_EQ(app.answers[0].size(), std::string("token ").size() + 32);
    EXPECT_EQ(app.answers[0], app.answers[1]);
    MarketingService::sharedInstance().reset();
}

} // namespace
