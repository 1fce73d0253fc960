/*
 * Runs the two notification extensions of each app flavour in a host and checks that they share
 * the flavour's App Group folder. A payload goes through the service extension first, which may
 * rewrite it, and then through the content extension, which draws its lines. Both answer through
 * callbacks, so the tests turn the loop until a result is there.
 */
#include "App/Push/NotificationExtensionBundles.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/notifications/NotificationExtensionHost.hpp"
#include "platform/services/MarketingService.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

class NotificationExtensionsTest : public support::AppServiceFixture {
protected:
    // What the service extension makes of `payload` in the App Group folder `group`.
    boost::json::object serve(const platform::NotificationExtensionHost& host, const std::string& payload) {
        std::optional<boost::json::object> content;
        host.receive(
            boost::json::parse(payload).as_object(),
            [&](const boost::json::object& shown, platform::ServiceExtensionOutcome) { content = shown; });
        EXPECT_TRUE(loop().runUntil([&] { return content.has_value(); }, support::kWaitTimeoutSeconds));
        // If the wait fails, an empty object is returned, and the at() calls in the test then
        // throw instead of reading a missing value.
        return content.value_or(boost::json::object{});
    }
};

TEST_F(NotificationExtensionsTest, EachFlavoursExtensionsShareItsAppGroupAndPassPayloadsToThePushSdk) {
    // The alert and the SDK's own member carry different titles, "Orvo" and "Live now", so the
    // title that is shown tells which one was used.
    const std::string sdkPayload =
        R"({"aps":{"mutable-content":1,"alert":{"title":"Orvo","body":"old"},"category":"orvo-push-rich"},"qg":{"id":"n-9","title":"Live now","body":"The final"}})";
    const std::string plainPayload =
        R"({"aps":{"mutable-content":1,"alert":{"title":"Hello","body":"Plain"}}})";
    const struct {
        std::string identifier;
        std::string groupSetting;
    } flavours[] = {
        {"tv.orvo.app.dev-orvo", "pushAppGroupStaging"},
        {"tv.orvo.app.rc-orvo", "pushAppGroupStaging"},
        {"tv.orvo.app", "pushAppGroupProduction"},
    };
    for (const auto& flavour : flavours) {
        SCOPED_TRACE(flavour.identifier);
        // Switches to the flavour's bundle, from which the group and the expected extension
        // identifiers are then taken.
        const platform::Bundle bundle = useBundle(flavour.identifier);
        const std::string group = bundle.settingString(flavour.groupSetting).value_or("");
        // An empty group would make the folder below the parent of all groups, so the test stops
        // here.
        ASSERT_FALSE(group.empty());
        EXPECT_EQ(notificationExtensionBundles(bundle),
                  (std::vector<NotificationExtensionBundle>{
                      {"PushServiceExtension", flavour.identifier + ".PushServiceExtension", group},
                      {"PushContentExtension", flavour.identifier + ".PushContentExtension", group}}));

        const auto folder = sandbox().path() / "AppGroups" / group;
        platform::NotificationExtensionHost host(folder);
        // The push SDK fills its own payload in and notes the delivery in the shared folder;
        // another payload comes through as it was sent.
        const auto shown = serve(host, sdkPayload);
        EXPECT_EQ(shown.at("aps").as_object().at("alert").as_object().at("title").as_string(), "Live now");
        // Only the first line is read, as the development and rc flavours name the same group
        // setting and may share this file. The id is written as JSON, so the quotes belong to the
        // expected line.
        std::ifstream delivered(folder / "QGPush" / "delivered.jsonl");
        std::string line;
        std::getline(delivered, line);
        EXPECT_EQ(line, "\"n-9\"");
        EXPECT_EQ(serve(host, plainPayload), boost::json::parse(plainPayload).as_object());

        // Started with the same group as the host's folder, and before expand(), so that the SDK
        // and the extension work on the same shared data.
        platform::MarketingService::sharedInstance().start("app", group);
        host.setContentExtensionCategories({platform::MarketingService::richCategory});
        std::optional<std::vector<std::string>> lines;
        host.expand(boost::json::parse(sdkPayload).as_object(),
                    [&](const std::vector<std::string>& drawn) { lines = drawn; });
        EXPECT_TRUE(loop().runUntil([&] { return lines.has_value(); }, support::kWaitTimeoutSeconds));
        // Checks only that something was drawn; value_or turns a missing answer into an empty
        // list, which fails.
        EXPECT_FALSE(lines.value_or(std::vector<std::string>{}).empty());
    }
}

} // namespace
} // namespace orvo
