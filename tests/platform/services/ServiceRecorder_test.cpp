/*
 * Drives shared service objects and checks what they record and report. Calls on the marketing
 * service become ServiceCall values holding a method name, an event name and named parameters,
 * which calls() and lastCall() read back. The services are shared objects that outlive a single
 * test, so each test starts with reset() to drop whatever an earlier one left behind.
 */
#include "platform/services/AdvertisingIdentifierManager.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

#include <gtest/gtest.h>

namespace {

using platform::ServiceCall;

TEST(ServiceRecorderTest, KeepsCallsInOrderUntilCleared) {
    auto& marketing = platform::MarketingService::sharedInstance();
    marketing.reset();
    marketing.start("app-id", "group.tv.orvo");
    marketing.logEvent("home_clicked", {{"users_id", std::string("42")}});
    marketing.setYearOfBirth(1990);
    // The three raw bytes are recorded as two lowercase hex digits each, so 0x01 keeps its leading
    // zero and the whole reads 01abff.
    marketing.setDeviceToken(std::string("\x01\xab\xff", 3));

    const std::vector<ServiceCall> expected{
        {"start", "", {{"app_id", std::string("app-id")}, {"app_group", std::string("group.tv.orvo")}}},
        {"logEvent", "home_clicked", {{"users_id", std::string("42")}}},
        {"setYearOfBirth", "", {{"value", std::int64_t{1990}}}},
        {"setDeviceToken", "", {{"value", std::string("01abff")}}},
    };
    EXPECT_EQ(marketing.calls(), expected);
    EXPECT_EQ(marketing.calls("logEvent"), std::vector<ServiceCall>{expected[1]});
    EXPECT_EQ(marketing.lastCall("setYearOfBirth"), expected[2]);
    EXPECT_EQ(marketing.lastCall("setName"), std::nullopt);

    marketing.reset();
    EXPECT_TRUE(marketing.calls().empty());
}

TEST(ServiceRecorderTest, AnalyticsServiceHasAnInstallationIdOnlyOnceConfigured) {
    auto& analytics = platform::AnalyticsService::shared();
    analytics.reset();
    EXPECT_EQ(analytics.appInstanceID(), std::nullopt);

    analytics.configure();
    const auto identifier = analytics.appInstanceID();
    ASSERT_TRUE(identifier);
    EXPECT_EQ(identifier->size(), 32u);
    // A second configure() must not draw a new id, or the comparison with the first one fails.
    analytics.configure();
    EXPECT_EQ(analytics.appInstanceID(), identifier) << "the installation keeps its id";

    analytics.reset();
    EXPECT_EQ(analytics.appInstanceID(), std::nullopt);
    EXPECT_TRUE(analytics.calls().empty());
}

TEST(ServiceRecorderTest, AdvertisingIdentifierIsZeroWhileTrackingIsOff) {
    auto& manager = platform::AdvertisingIdentifierManager::sharedManager();
    manager.reset();
    // Stored while tracking is still off: the getter answers zeroIdentifier until the switch goes
    // on, then this same value appears without being set again.
    manager.setAdvertisingIdentifier("6D3E2A1C-0000-4000-8000-000000000001");
    EXPECT_EQ(manager.advertisingIdentifier(), platform::AdvertisingIdentifierManager::zeroIdentifier);
    manager.setAdvertisingTrackingEnabled(true);
    EXPECT_EQ(manager.advertisingIdentifier(), "6D3E2A1C-0000-4000-8000-000000000001");
    manager.reset();
}

} // namespace
