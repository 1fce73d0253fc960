/*
 * Drives the shared ConvivaManager against a recording video-quality service and compares the
 * calls that arrive there, with their order and parameters, with what each operation should cause.
 * The manager and the service are shared instances, so a test interested in only part of a
 * sequence clears the recorded calls after its preparation. The last test arranges network and
 * telephony conditions instead and checks the text the manager derives from them.
 */
#include "ConvivaTestFixture.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/services/VideoQualityAnalytics.hpp"
#include "platform/services/VideoQualityService.hpp"
#include "platform/services/VideoQualityVideoAnalytics.hpp"
#include "platform/system/NetworkConditions.hpp"
#include "platform/system/TelephonyConditions.hpp"

namespace analytics_test {
namespace {

using orvo::ConvivaManager;
using platform::ServiceCall;
using platform::ServiceParameters;

platform::VideoQualityService& service() {
    return platform::VideoQualityService::shared();
}

// Flattens the recorded calls to text in the order they were made: a call with a name gives
// "cleanup analytics", one without gives "setPlayer" and no trailing space.
std::vector<std::string> methods() {
    std::vector<std::string> names;
    for (const ServiceCall& call : service().calls()) {
        names.push_back(call.method + (call.name.empty() ? "" : " " + call.name));
    }
    return names;
}

// Reads from whichever bundle is the main one at the moment of the call; a setting that is missing
// there reads as an empty string.
std::string setting(const char* name) {
    return platform::Bundle::main().settingString(name).value_or("");
}

// The creation expected with the test key. Whole calls are compared, so the gateway address and
// the log level belong to the expectation; the production creation below carries its key alone.
ServiceCall testKeyCreation() {
    return {"createWithCustomerKey",
            "",
            {{"customerKey", setting("videoQualityCustomerKeyTest")},
             {"gatewayurl", setting("videoQualityTestGatewayUrl")},
             {"loglevel", std::int64_t{0}}}};
}

TEST_F(ConvivaTest, SetupChoosesTheCustomerKeyByFlavour) {
    struct Case {
        std::string identifier;
        bool refuseProductionKey;
        // Every attempt in order, a refused one included, since the service records the call even
        // when it turns the key down.
        std::vector<ServiceCall> creations;
    };
    // Built while the fixture's development bundle is still the main one. It holds for the later
    // rows because they load the same resources and change only the identifier.
    const ServiceCall production{
        "createWithCustomerKey", "", {{"customerKey", setting("videoQualityCustomerKeyProduction")}}};
    const std::vector<Case> cases{
        {"tv.orvo.app.dev-orvo", false, {testKeyCreation()}},
        {"tv.orvo.app.rc-orvo", false, {testKeyCreation()}},
        {"tv.orvo.app", false, {production}},
        {"tv.orvo.app", true, {production, testKeyCreation()}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.identifier + (row.refuseProductionKey ? ", production key refused" : ""));
        // The complete list of creations is compared, so calls from the row before must be gone
        // before this row's refusal and setup.
        service().reset();
        if (row.refuseProductionKey) {
            service().refuseCustomerKey(setting("videoQualityCustomerKeyProduction"));
        }
        // Has to come before setup(), which picks the key by the main bundle's identifier.
        useBundleIdentifier(row.identifier);
        ConvivaManager::shared().setup();
        EXPECT_EQ(service().calls("createWithCustomerKey"), row.creations);
        // Holds for the refused row too: after the production key fails, the test key still yields
        // the service objects.
        ASSERT_NE(ConvivaManager::shared().analytics, nullptr);
        EXPECT_NE(ConvivaManager::shared().videoAnalytics, nullptr);
    }
}

TEST_F(ConvivaTest, WithoutServiceObjectsEveryReportIsSkipped) {
    // The fixture's development flavour tries the test key only, so refusing it leaves
    // startSession without service objects.
    service().refuseCustomerKey(setting("videoQualityCustomerKeyTest"));
    auto& manager = ConvivaManager::shared();
    manager.startSession(std::make_shared<platform::AVPlayer>(), {{"a", std::string("b")}});
    manager.reportAdBreakStarted();
    EXPECT_EQ(manager.analytics, nullptr);
    EXPECT_EQ(manager.videoAnalytics, nullptr);
    // The one attempt comes from startSession. No player, playback or ad report follows it, and
    // reportAdBreakStarted does not try to create the objects again.
    EXPECT_EQ(methods(), std::vector<std::string>{"createWithCustomerKey"});
    // The manager notes the running break even though nothing could be reported.
    EXPECT_TRUE(manager.isAdsPlaying);
}

TEST_F(ConvivaTest, StartSessionReplacesTheServiceObjects) {
    auto& manager = ConvivaManager::shared();
    manager.setup();
    // Copies of the manager's pointers, to inspect the old objects after startSession has put
    // others in their place.
    auto oldAnalytics = manager.analytics;
    auto oldVideoAnalytics = manager.videoAnalytics;
    // Drops the calls made by setup(), so that the list compared below holds those of startSession
    // alone.
    service().clearCalls();

    auto player =
        std::make_shared<platform::AVPlayer>(*platform::URL::parse("https://stream.orvo.example/a.m3u8"));
    const orvo::ContentInfo info{{"Conviva.assetName", std::string("Episode One")},
                                 {"Conviva.streamType", false}};
    manager.startSession(player, info);

    EXPECT_TRUE(oldAnalytics->isCleanedUp());
    EXPECT_TRUE(oldVideoAnalytics->isCleanedUp());
    EXPECT_NE(manager.videoAnalytics, oldVideoAnalytics);
    EXPECT_EQ(manager.videoAnalytics->player(), player);
    // The order counts: the old objects are cleaned up before new ones are created, and the player
    // is set before playback is requested.
    EXPECT_EQ(methods(), (std::vector<std::string>{"cleanup analytics", "cleanup videoAnalytics",
                                                   "createWithCustomerKey", "createVideoAnalytics",
                                                   "setPlayer", "reportPlaybackRequested"}));
    EXPECT_EQ(service().lastCall("reportPlaybackRequested")->parameters, info);
    EXPECT_EQ(service().lastCall("setPlayer")->parameters,
              (ServiceParameters{{"url", std::string("https://stream.orvo.example/a.m3u8")}}));
}

// A start counts only while no break is running and an end only while one is, so the first five
// calls make three reports.
TEST_F(ConvivaTest, EveryAdBreakIsReportedOnce) {
    auto& manager = ConvivaManager::shared();
    manager.startSession(std::make_shared<platform::AVPlayer>(), {});
    service().clearCalls();

    manager.reportAdBreakStarted();
    manager.reportAdBreakStarted(); // the same break, told again
    manager.reportAdBreakEnded();
    manager.reportAdBreakEnded(); // no break running
    manager.reportAdBreakStarted();
    EXPECT_EQ(methods(), (std::vector<std::string>{"reportAdBreakStarted", "reportAdBreakEnded",
                                                   "reportAdBreakStarted"}));
    EXPECT_EQ(service().lastCall("reportAdBreakStarted")->parameters,
              (ServiceParameters{{"Ads", std::string("Ads Playing")},
                                 {"adPlayer", std::int64_t{1}},
                                 {"adType", std::int64_t{0}}}));

    // A break that never ended does not silence the next session's first break.
    manager.startSession(std::make_shared<platform::AVPlayer>(), {});
    EXPECT_FALSE(manager.isAdsPlaying);
    service().clearCalls();
    manager.reportAdBreakStarted();
    EXPECT_EQ(methods(), std::vector<std::string>{"reportAdBreakStarted"});
}

// A reachable network that still requires a connection counts as offline unless that connection
// comes up by itself: with connectionRequired alone the result is "No Connection", and adding
// connectionOnTraffic makes it "WiFi".
TEST_F(ConvivaTest, ConnectionTechnology) {
    namespace flag = platform::ReachabilityFlags;
    namespace rat = platform::RadioAccessTechnology;
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::string expected;
    };
    auto& network = platform::NetworkConditions::current();
    auto& telephony = platform::TelephonyConditions::current();
    // Returns a closure, so the conditions are applied when the row runs and not while the table
    // is built. The radio is captured by value because the parameter is gone by then.
    auto cellular = [&](std::optional<std::string> radio) {
        return [&network, &telephony, radio] {
            network.setPath(platform::NetworkPath::cellular);
            telephony.setRadioAccessTechnology(radio);
        };
    };
    const std::vector<Case> cases{
        {"Wi-Fi", [] {}, "WiFi"},
        {"offline", [&] { network.setPath(platform::NetworkPath::offline); }, "No Connection"},
        {"monitor refused", [&] { network.setCreationFails(true); }, "Unknown"},
        {"flags unreadable", [&] { network.setFlagsQueryFails(true); }, "Unknown"},
        {"connection to set up first", [&] { network.setFlags(flag::reachable | flag::connectionRequired); },
         "No Connection"},
        {"connection made on traffic",
         [&] { network.setFlags(flag::reachable | flag::connectionRequired | flag::connectionOnTraffic); },
         "WiFi"},
        {"connection needing the user",
         [&] {
             // Connecting on demand does not help when the user has to step in.
             network.setFlags(flag::reachable | flag::connectionRequired | flag::connectionOnDemand |
                              flag::interventionRequired);
         },
         "No Connection"},
        {"GPRS", cellular(rat::gprs), "2G"},
        {"CDMA 1x", cellular(rat::cdma1x), "2G"},
        {"HSDPA", cellular(rat::hsdpa), "3G"},
        {"eHRPD", cellular(rat::eHRPD), "3G"},
        {"LTE", cellular(rat::lte), "4G"},
        {"5G", cellular(rat::nr), "Unknown Technology: \"CTRadioAccessTechnologyNR\""},
        {"cellular without a radio", cellular(std::nullopt), "Unknown"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Both resets must precede arrange(), or a refused monitor or a radio from one row would
        // reach the next. The Wi-Fi row arranges nothing and so checks the defaults.
        network.reset();
        telephony.reset();
        row.arrange();
        // Detection and description are tested together; a radio without a generation of its own
        // keeps its identifier in the text, as the 5G row shows.
        EXPECT_EQ(ConvivaManager::networkTechnologyDescription(ConvivaManager::currentNetworkTechnology()),
                  row.expected);
    }
}

} // namespace
} // namespace analytics_test
