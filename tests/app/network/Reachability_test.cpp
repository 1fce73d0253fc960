/*
 * Checks how the app reads connectivity and the carrier name from simulated device conditions. The
 * tests set flags, failures, a network path or a SIM on the shared NetworkConditions and
 * TelephonyConditions objects, then ask the app's helpers, which take no arguments and so depend
 * on that shared state. The fixture resets both objects after each test.
 */
#include "Core/Network/CellularUtil.hpp"
#include "Core/Network/ReachabilityConnection.hpp"
#include "Core/Network/Reachabilitys.hpp"

#include "platform/system/NetworkConditions.hpp"
#include "platform/system/TelephonyConditions.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using platform::NetworkConditions;
using namespace platform::ReachabilityFlags;

class ConnectivityTest : public ::testing::Test {
protected:
    // Both objects outlive a single test, so a flag or SIM left behind would leak into the next
    // one.
    void TearDown() override {
        NetworkConditions::current().reset();
        platform::TelephonyConditions::current().reset();
    }
};

TEST_F(ConnectivityTest, ConnectedMeansReachableWithoutARequiredConnection) {
    struct Case {
        const char* label;
        std::uint32_t flags;
        bool connected;
    };
    // Connected means that reachable is set and connectionRequired is clear; in these rows the
    // other flags change nothing. Reachable with on-traffic and intervention still counts as
    // connected, while adding on-demand to a required connection does not help.
    const Case cases[] = {
        {"Wi-Fi", reachable, true},
        {"cellular data only", reachable | isWWAN, true},
        {"reachable, connection required", reachable | connectionRequired, false},
        {"on-demand is not looked at", reachable | connectionRequired | connectionOnDemand, false},
        {"on traffic, no connection required", reachable | connectionOnTraffic | interventionRequired, true},
        {"airplane mode", 0, false},
        {"required but not reachable", connectionRequired, false},
    };
    for (const auto& c : cases) {
        NetworkConditions::current().setFlags(c.flags);
        EXPECT_EQ(Reachabilitys::isConnectedToNetwork(), c.connected) << c.label;
        EXPECT_EQ(ReachabilityConnection::isConnectedToNetwork(), c.connected) << c.label;
    }
}

TEST_F(ConnectivityTest, NotConnectedWhenTheSystemCannotAnswer) {
    NetworkConditions::current().setFlagsQueryFails(true);
    EXPECT_FALSE(Reachabilitys::isConnectedToNetwork());
    EXPECT_FALSE(ReachabilityConnection::isConnectedToNetwork());

    // Clears the failing query first, so that the next answer comes from the failed creation
    // alone.
    NetworkConditions::current().reset();
    NetworkConditions::current().setCreationFails(true);
    EXPECT_FALSE(Reachabilitys::isConnectedToNetwork());
}

TEST_F(ConnectivityTest, ThePathsOfTheSimulatedDevice) {
    NetworkConditions::current().setPath(platform::NetworkPath::cellular);
    EXPECT_TRUE(Reachabilitys::isConnectedToNetwork());
    NetworkConditions::current().setPath(platform::NetworkPath::offline);
    EXPECT_FALSE(Reachabilitys::isConnectedToNetwork());
    NetworkConditions::current().setPath(platform::NetworkPath::wifi);
    EXPECT_TRUE(Reachabilitys::isConnectedToNetwork());
}

// Codes are matched as text and in full: 510 with 01 has a name, but 510 with 1 or 011 gives N/A,
// as does a missing code, another country or no SIM at all.
TEST_F(ConnectivityTest, CarrierNameByCountryAndNetworkCode) {
    struct Case {
        std::optional<platform::Carrier> sim;
        const char* name;
    };
    // The carrier's own name is the same in each SIM built here, so the expected names can come
    // only from the two codes.
    auto sim = [](std::optional<std::string> country, std::optional<std::string> network) {
        return std::optional<platform::Carrier>(
            platform::Carrier{"any", std::move(country), std::move(network), {}});
    };
    const Case cases[] = {
        {sim("510", "00"), "PSN"},         {sim("510", "01"), "Indosat"}, {sim("510", "09"), "Smartfren"},
        {sim("510", "10"), "Telkomsel"},   {sim("510", "11"), "XL"},      {sim("510", "27"), "Net 1"},
        {sim("510", "28"), "Fren"},        {sim("510", "78"), "Hinet"},   {sim("510", "99"), "3"},
        {sim("510", "1"), "N/A"},          {sim("510", "011"), "N/A"},    {sim("510", "12"), "N/A"},
        {sim("510", std::nullopt), "N/A"}, {sim("525", "11"), "N/A"},     {sim("5100", "11"), "N/A"},
        {sim(std::nullopt, "11"), "N/A"},  {std::nullopt, "N/A"},
    };
    for (const auto& c : cases) {
        platform::TelephonyConditions::current().setCarrier(c.sim);
        // A missing code prints as a dash in the failure text, so 510 without a network code reads
        // 510/-.
        EXPECT_EQ(CellularUtil::getCarrierName(), c.name)
            << (c.sim ? c.sim->mobileCountryCode.value_or("-") + "/" + c.sim->mobileNetworkCode.value_or("-")
                      : "no SIM");
    }
}

} // namespace
} // namespace orvo
