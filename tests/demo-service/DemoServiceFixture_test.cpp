/*
 * Tests the DemoServiceFixture base class itself: the main bundle it installs, its virtual clock
 * and sandbox, its check for unexpected requests and its waiting helpers. Requests take their
 * routing from the main bundle's settings and not from demo(), so a wrong setting makes them fail.
 * Some tests call TearDown and SetUp by hand; they must end with the fixture set up, because
 * googletest tears it down once more.
 */
#include "CurlClient.hpp"
#include "support/DemoServiceFixture.hpp"

#include "kits/http/Provider.hpp"
#include "platform/foundation/Sandbox.hpp"

#include <gtest/gtest-spi.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using demo_service::Response;
using platform::Bundle;

class DemoServiceFixtureTest : public support::DemoServiceFixture {
protected:
    static CurlRequest requestTo(const std::string& url) {
        Bundle bundle = Bundle::main();
        CurlRequest request;
        request.url = url;
        // Without the setting caFile stays empty, and perform then leaves libcurl's default CA
        // file in place.
        request.caFile = bundle.settingString("httpCAFile").value_or("");
        request.connectTo = bundle.settingStrings("httpConnectTo");
        return request;
    }
    static CurlResult fetch(const std::string& url) { return perform(requestTo(url)); }

public:
    void tearDown() { TearDown(); }
    // EXPECT_NONFATAL_FAILURE runs its statement in a static function that sees neither this nor
    // local variables, so the test hands itself over through this pointer.
    static DemoServiceFixtureTest* current;
};

DemoServiceFixtureTest* DemoServiceFixtureTest::current = nullptr;

TEST_F(DemoServiceFixtureTest, TheMainBundleReachesTheDemoServiceByTheAppsHostNames) {
    Bundle bundle = Bundle::main();
    EXPECT_EQ(bundle.identifier(), "tv.orvo.app.dev-orvo");
    EXPECT_EQ(bundle.settingString("httpCAFile"), demo().caFile().string());

    auto api = bundle.serviceHost("api", "development");
    auto upload = bundle.serviceHost("upload", "staging");
    ASSERT_TRUE(api && upload);
    CurlResult visitor = fetch("https://" + *api + "/api/v1/visitor?platform=ios&device_id=d");
    EXPECT_EQ(visitor.code, CURLE_OK) << curl_easy_strerror(visitor.code);
    EXPECT_NE(visitor.body.find("visitor-demo-token"), std::string::npos);

    demo().addRoute("GET", "/v1/upload_status", Response::json({{"uploaded", true}}));
    CurlResult status = fetch("http://" + *upload + "/v1/upload_status?id=3");
    EXPECT_EQ(status.status, 200);
    ASSERT_EQ(demo().requestCount(), 2u);
    // The log shows the app's host name and not the loopback address, because CONNECT_TO changes
    // only where the socket goes.
    EXPECT_EQ(demo().requests()[1].host, *upload);
}

TEST_F(DemoServiceFixtureTest, EachTestStartsOnAVirtualClockInAFreshSandbox) {
    EXPECT_TRUE(loop().usesVirtualClock());
    EXPECT_EQ(loop().now(), 1700000000.0);
    EXPECT_EQ(platform::Sandbox::root(), sandbox().path());

    bool fired = false;
    loop().asyncAfter(5, [&] { fired = true; });
    demo().addRoute("GET", "/scripted", Response::json({{"ok", true}}));
    EXPECT_EQ(fetch("https://api.dev.orvo.example/scripted").status, 200);

    // The block queued above is still waiting at 5 seconds. The advance by 10 below goes past that
    // point, so fired stays false only if the old queue is gone.
    TearDown();
    SetUp();
    loop().advance(10);
    EXPECT_FALSE(fired);
    EXPECT_EQ(loop().now(), 1700000010.0);
    EXPECT_EQ(demo().requestCount(), 0u);
    EXPECT_EQ(fetch("https://api.dev.orvo.example/scripted").status, 404);
    // The 404 just above is a request no route expected, which would fail this test in TearDown if
    // it stayed in the log.
    demo().clearRequests();
}

TEST_F(DemoServiceFixtureTest, ARequestNoRouteExpectedFailsTheTest) {
    EXPECT_EQ(fetch("https://api.dev.orvo.example/nowhere?x=1").status, 404);
    current = this;
    EXPECT_NONFATAL_FAILURE(current->tearDown(), "no route expected GET api.dev.orvo.example/nowhere?x=1");
    // Gives googletest's own TearDown a new fixture with no flagged request in it.
    SetUp();
}

TEST_F(DemoServiceFixtureTest, TheLoopRunsUntilTheServiceHasTheRequests) {
    CurlRequest request = requestTo("https://api.dev.orvo.example/api/v1/visitor");
    // perform blocks, so it gets its own thread while this one runs the loop. The request is
    // captured by value and shared with nobody.
    std::thread client([request] { perform(request); });
    EXPECT_TRUE(runUntilRequests(1));
    client.join();
    EXPECT_FALSE(runUntilRequests(2, 0.05));
}

// Settling waits for every answer, for the work its completion queues and for the request that
// work sends in turn (a token, then the call it was fetched for).
TEST_F(DemoServiceFixtureTest, SettlingWaitsForEveryAnswerAndTheRequestsItLeadsTo) {
    demo().addRoute("GET", "/api/v1/token", Response::jsonText(R"({"token":"t"})"));
    demo().addRoute("GET", "/api/v1/items", Response::jsonText("[]"));
    const auto target = [](const std::string& path) {
        return kits::http::Target{"https://api.dev.orvo.example/api/v1", path};
    };
    // The completions below use provider and landed by reference, so both must stay alive until
    // drain returns.
    kits::http::Provider provider;
    std::vector<std::string> landed;
    provider.request(target("token"), [&](const kits::http::Result&) {
        landed.push_back("token");
        // Here the token has landed and the items request doesn't exist yet. A drain that looked
        // only at open requests could stop now, with landed holding just "token".
        loop().async([&] {
            provider.request(target("items"), [&](const kits::http::Result& result) {
                landed.push_back(result.isSuccess() ? "items" : "items failed");
            });
        });
    });
    EXPECT_TRUE(drain());
    EXPECT_EQ(landed, (std::vector<std::string>{"token", "items"}));
    EXPECT_EQ(demo().requestCount(), 2u);
}

class StagingFlavourTest : public support::DemoServiceFixture {
protected:
    std::string bundleIdentifier() const override { return "tv.orvo.app.rc-orvo"; }
};

TEST_F(StagingFlavourTest, TheFixtureInstallsTheFlavourTheTestAsksFor) {
    EXPECT_EQ(Bundle::main().identifier(), "tv.orvo.app.rc-orvo");
    // useBundle both returns the bundle and makes it the main one, which the next line checks.
    EXPECT_EQ(useBundle("tv.orvo.app").identifier(), "tv.orvo.app");
    EXPECT_EQ(Bundle::main().identifier(), "tv.orvo.app");
}

} // namespace
