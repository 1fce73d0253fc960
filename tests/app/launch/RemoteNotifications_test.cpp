#include "LaunchFixture.hpp"

#include "platform/services/MarketingService.hpp"
#include "platform/services/UserNotificationCenter.hpp"
#include "platform/uikit/UIApplication.hpp"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <string>

namespace launchtest {
namespace {

using platform::MarketingService;

// The device token the push service issues in these tests, and its hex text.
const std::string deviceToken("\x5e\x3c\x91\x07\xd2\xaa\x40\x19", 8);
const std::string deviceTokenHex = "5e3c9107d2aa4019";

class RemoteNotificationsTest : public LaunchFixture {};

// At launch the push SDK registers its notification category and the app for remote
// notifications; the token the system answers goes to the SDK as received and is printed nowhere.
TEST_F(RemoteNotificationsTest, TheDeviceTokenReachesThePushSdkAndIsNeverPrinted) {
    platform::UIApplication::shared().setRemoteNotificationDeviceToken(deviceToken);
    testing::internal::CaptureStdout();
    launch();
    EXPECT_TRUE(drain());
    std::string printed = testing::internal::GetCapturedStdout();

    auto& push = MarketingService::sharedInstance();
    ASSERT_TRUE(push.lastCall("setDeviceToken"));
    EXPECT_EQ(push.lastCall("setDeviceToken")->parameters.at("value"),
              platform::ServiceValue(deviceTokenHex));
    EXPECT_TRUE(platform::UIApplication::shared().isRegisteredForRemoteNotifications());
    const auto& categories = platform::UserNotificationCenter::current().notificationCategories();
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].identifier, MarketingService::richCategory);
    EXPECT_EQ(printed.find(deviceTokenHex), std::string::npos);
    EXPECT_EQ(printed.find(deviceToken), std::string::npos);
}

TEST_F(RemoteNotificationsTest, AFailedRegistrationIsOnlyPrinted) {
    platform::UIApplication::shared().setRemoteNotificationRegistrationError("no push entitlement");
    testing::internal::CaptureStdout();
    launch();
    EXPECT_TRUE(drain());
    std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_NE(printed.find("Failed to get token, error: %@ no push entitlement\n"), std::string::npos)
        << printed;
    EXPECT_FALSE(MarketingService::sharedInstance().lastCall("setDeviceToken"));
    EXPECT_FALSE(platform::UIApplication::shared().isRegisteredForRemoteNotifications());
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->window) << "the app keeps running without a device token";
}

// A tapped notification's payload is printed without the alert's texts (a one-time code may stand
// in any of them, and in the push SDK's title and body that the extension shows in their place)
// and with every secret member masked.
TEST_F(RemoteNotificationsTest, ATappedNotificationPrintsNoCodeOrToken) {
    launch();
    EXPECT_TRUE(drain());
    struct Case {
        const char* name;
        const char* payload;
        const char* shown;
    };
    const Case cases[] = {
        {"alert text", R"({"aps":{"alert":"Your code is 804 519"},"deeplink":"orvo://home"})", "orvo://home"},
        {"alert title", R"({"aps":{"alert":{"title":"Code 804519","body":"Sign in"},"badge":1}})",
         R"("alert":{"title":"***","body":"***"},"badge":1)"},
        {"alert subtitle", R"({"aps":{"alert":{"subtitle":"804519","loc-args":["804519"]}}})", "subtitle"},
        {"title arguments", R"({"aps":{"alert":{"title-loc-key":"OTP","title-loc-args":["804519"]}}})",
         R"("title-loc-key":"OTP")"},
        {"the SDK's title",
         R"({"aps":{"alert":{}},"qg":{"id":"n-4","title":"804519 is your code","body":"804"}})",
         R"("qg":{"id":"n-4","title":"***","body":"***"})"},
        {"token member", R"({"aps":{},"access_token":"804519-push-token"})", "access_token"},
        {"signature member", R"({"aps":{},"data":{"signature":"804a9f0c3e"}})", R"("signature":"***")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        bool completed = false;
        app->didReceiveNotificationResponse(platform::UserNotificationCenter::current(),
                                            boost::json::parse(c.payload).as_object(),
                                            [&] { completed = true; });
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(completed);
        EXPECT_NE(printed.find("didReceive userInfo :"), std::string::npos) << printed;
        EXPECT_NE(printed.find(c.shown), std::string::npos) << printed;
        EXPECT_EQ(printed.find("804"), std::string::npos) << printed;
    }
}

} // namespace
} // namespace launchtest
