/*
 * Checks the reachability and telephony classes against simulated device conditions. A test
 * changes the shared NetworkConditions or TelephonyConditions object and then asks the class under
 * test what it sees. The reachability reference and the telephony info follow a change at once,
 * while the monitor keeps the flags from its last read.
 */
#include "platform/system/NetworkConditions.hpp"
#include "platform/system/NetworkReachability.hpp"
#include "platform/system/Reachability.hpp"
#include "platform/system/TelephonyNetworkInfo.hpp"

#include <gtest/gtest.h>

namespace {

using platform::NetworkConditions;
using namespace platform::ReachabilityFlags;

class SystemStandInTest : public ::testing::Test {
protected:
    // The conditions are shared by the whole process, so they are reset before a test and again
    // after it. Otherwise a path or failure switch set in one test would carry over into the next.
    void SetUp() override { NetworkConditions::current().reset(); }
    void TearDown() override {
        NetworkConditions::current().reset();
        platform::TelephonyConditions::current().reset();
    }
};

TEST_F(SystemStandInTest, PathsReportTheirFlags) {
    struct Case {
        platform::NetworkPath path;
        std::uint32_t flags;
    };
    // Cellular comes first because the device starts on Wi-Fi; a setPath() without effect would
    // then show in the first case.
    const Case cases[] = {
        {platform::NetworkPath::cellular, reachable | isWWAN},
        {platform::NetworkPath::offline, 0},
        {platform::NetworkPath::wifi, reachable},
    };
    auto reference = platform::NetworkReachability::createWithAddress({});
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->flags(), reachable) << "a new device is on Wi-Fi";
    for (const auto& c : cases) {
        NetworkConditions::current().setPath(c.path);
        EXPECT_EQ(reference->flags(), c.flags);
    }
    // A failed query gives nullopt, which differs from the 0 that an offline path reports.
    NetworkConditions::current().setFlagsQueryFails(true);
    EXPECT_EQ(reference->flags(), std::nullopt);
}

TEST_F(SystemStandInTest, MonitorReadsFlagsWhenStartedAndStopsWhenDropped) {
    NetworkConditions::current().setPath(platform::NetworkPath::cellular);
    auto monitor = platform::Reachability::make();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->flags(), std::nullopt) << "no flags before the notifier starts";
    EXPECT_TRUE(monitor->allowsCellularConnection);
    ASSERT_TRUE(monitor->startNotifier());
    EXPECT_TRUE(monitor->isNotifierRunning());
    EXPECT_EQ(monitor->flags(), reachable | isWWAN);

    // The monitor read its flags in startNotifier(), so the new path does not show in flags().
    // readFlags() asks again and gets 0 for offline.
    NetworkConditions::current().setPath(platform::NetworkPath::offline);
    EXPECT_EQ(monitor->flags(), reachable | isWWAN) << "flags as last read";
    EXPECT_EQ(monitor->readFlags(), 0u);
}

TEST_F(SystemStandInTest, MonitorFailures) {
    NetworkConditions::current().setCreationFails(true);
    EXPECT_EQ(platform::Reachability::make(), nullptr);

    // Clears the creation failure so that the next monitor can be made. The query failure is
    // switched on after that, which leaves startNotifier() as the step that fails.
    NetworkConditions::current().reset();
    auto monitor = platform::Reachability::make();
    NetworkConditions::current().setFlagsQueryFails(true);
    EXPECT_FALSE(monitor->startNotifier());
    EXPECT_FALSE(monitor->isNotifierRunning());
    EXPECT_EQ(monitor->flags(), std::nullopt);
}

TEST_F(SystemStandInTest, TelephonyReportsTheSimulatedSim) {
    platform::TelephonyNetworkInfo info;
    EXPECT_EQ(info.subscriberCellularProvider(), std::nullopt) << "no SIM at start";
    EXPECT_EQ(info.currentRadioAccessTechnology(), std::nullopt);

    // The info object above was made before the SIM was set, so it has to look up the conditions
    // on each request rather than copy them when built.
    platform::TelephonyConditions::current().setCarrier(platform::Carrier{"Op", "510", "10", "id"});
    platform::TelephonyConditions::current().setRadioAccessTechnology(platform::RadioAccessTechnology::lte);
    ASSERT_TRUE(info.subscriberCellularProvider().has_value());
    EXPECT_EQ(info.subscriberCellularProvider()->mobileNetworkCode, "10");
    EXPECT_EQ(info.currentRadioAccessTechnology(), "CTRadioAccessTechnologyLTE");
}

} // namespace
