/*
 * Exercises the network layer from end to end with a configurable probe target sent to the demo
 * service. The tests set a base, route, verb or credential rule, send the target, and then read
 * either the result or the request the service recorded. They cover how addresses are joined, when
 * the stored token is attached, how a bad base is reported and where an endless answer stops.
 * Tests that loop over cases clear the recorded requests before each send, so that the count and
 * the first entry belong to the current case.
 */
#include "Core/Network/AuthorizationRule.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "ServiceTestFixture.hpp"

#include "demo_service/Response.hpp"
#include "kits/http/BodyLimit.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using demo_service::Response;
using kits::http::Method;
using testing::ProbeApi;

class NetworkManagerTest : public testing::ServiceTestFixture {
protected:
    // A bare success answer: these tests look at the request that was sent, so the content of the
    // answer does not matter.
    static Response ok() { return Response::statusBlock(200, 0, "", ""); }
};

// An answer that never ends stops at the app's cap while it arrives, with the HTTP kit's error,
// instead of taking the app's memory.
TEST_F(NetworkManagerTest, AnEndlessAnswerStopsAtTheCap) {
    ProbeApi endless;
    // The base is the host alone, without /api/v1, so the request goes to /endless/answer.
    endless.base = "https://api.dev.orvo.example";
    endless.route = "endless/answer";
    const auto result = send(endless);
    ASSERT_TRUE(result && result->error());
    EXPECT_EQ(result->error()->localizedDescription, kits::http::BodyLimit::tooLargeDescription);
    // The detail has to contain the app's own limit in digits, which shows that this cap stopped
    // the answer and not some other one.
    EXPECT_NE(result->error()->detail.find(std::to_string(kMaxAnswerBytes)), std::string::npos)
        << result->error()->detail;
}

TEST_F(NetworkManagerTest, AddressIsTheBaseJoinedToThePathWithOneSlash) {
    // target is compared as raw text, so the %2B in A%2BB must be neither decoded to + nor encoded
    // again to %252B. With an empty path no slash may be added after the base.
    const struct {
        const char* label;
        std::optional<std::string> base; // nothing: the default base
        std::string path;
        Method method;
        const char* host;
        const char* target; // path and query as sent
    } cases[] = {
        {"default base", std::nullopt, "program/5/photo", Method::GET, "api.dev.orvo.example",
         "/api/v1/program/5/photo"},
        {"leading slash", "https://api.dev.orvo.example/api/v3", "/login", Method::POST,
         "api.dev.orvo.example", "/api/v3/login"},
        {"empty path keeps the base byte for byte",
         "https://api.dev.orvo.example/api/v1/visitor?platform=ios&device_id=A%2BB", "", Method::GET,
         "api.dev.orvo.example", "/api/v1/visitor?platform=ios&device_id=A%2BB"},
        {"base with a trailing slash", "https://shortvideo-api.orvo.example/", "ugc-vote/api/v1/home",
         Method::GET, "shortvideo-api.orvo.example", "/ugc-vote/api/v1/home"},
    };
    for (const auto& c : cases) {
        demo().clearRequests();
        // Routes are registered by path alone, so the query is cut off:
        // /api/v1/visitor?platform=ios&device_id=A%2BB registers /api/v1/visitor. With no ? in the
        // text, find returns npos and substr keeps all of it.
        demo().addRoute(c.method == Method::GET ? "GET" : "POST",
                        std::string(c.target).substr(0, std::string(c.target).find('?')), ok());
        ProbeApi target;
        target.base = c.base;
        target.route = c.path;
        target.verb = c.method;
        auto result = send(target);
        ASSERT_TRUE(result && result->isSuccess()) << c.label;
        // front() below needs at least one recorded request, and a count of exactly one also rules
        // out a repeated send.
        ASSERT_EQ(demo().requestCount(), 1u) << c.label;
        const auto request = demo().requests().front();
        EXPECT_EQ(request.method, c.method == Method::GET ? "GET" : "POST") << c.label;
        EXPECT_EQ(request.hostName(), c.host) << c.label;
        EXPECT_EQ(request.target(), c.target) << c.label;
        EXPECT_TRUE(request.tls) << c.label;
    }
}

TEST_F(NetworkManagerTest, StoredTokenIsSentVerbatimOrNotAtAll) {
    demo().addRoute("GET", "/api/v1/genre", ok());
    ProbeApi target;
    target.route = "genre";
    target.rule = AuthorizationRule::token;

    // The order matters: nothing is stored for the first send, a token for the second and an empty
    // text for the third. The recorded requests are matched to these states by index.
    send(target);
    Defaults::set(DefaultsKeys::token, "eyJhbGciOiJIUzI1NiJ9.e30.x+y/z=");
    send(target);
    Defaults::set(DefaultsKeys::token, "");
    send(target);

    const auto requests = demo().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt) << "nothing stored: no header";
    EXPECT_EQ(requests[1].header("Authorization"), "eyJhbGciOiJIUzI1NiJ9.e30.x+y/z=")
        << "no scheme word, nothing changed";
    EXPECT_EQ(requests[2].header("Authorization"), std::nullopt) << "an empty token is not sent";
}

TEST_F(NetworkManagerTest, CredentialsGoOnlyToTheServiceHostsOverHttps) {
    Defaults::set(DefaultsKeys::token, "user-token");
    // The token is stored once for all cases, so only the address decides whether it is sent. The
    // host is matched without regard to case, and a query on the base does not get in the way:
    // ping is added to the path in front of ?platform=ios. Slashes at the start of a route shrink
    // to one, and @ is encoded as %40, so neither can turn the route into a new host.
    const struct {
        const char* base;
        const char* route;
        const char* sentTo; // the host and path the request reached
        bool carriesToken;
    } cases[] = {
        {"https://api.dev.orvo.example/api/v1", "ping", "api.dev.orvo.example/api/v1/ping", true},
        {"https://API.staging.orvo.example/api/v1", "ping", "api.staging.orvo.example/api/v1/ping", true},
        {"https://api.dev.orvo.example/api/v1?platform=ios", "ping", "api.dev.orvo.example/api/v1/ping",
         true},
        {"http://api.dev.orvo.example/api/v1", "ping", "api.dev.orvo.example/api/v1/ping", false}, // HTTP
        {"https://localhost/api/v1", "ping", "localhost/api/v1/ping", false}, // not the service's
        // A path never moves the request to another host: the base's host decides.
        {"https://api.dev.orvo.example/api/v1", "//localhost/ping",
         "api.dev.orvo.example/api/v1/localhost/ping", true},
        {"https://localhost/api/v1", "@api.dev.orvo.example/ping",
         "localhost/api/v1/%40api.dev.orvo.example/ping", false},
    };
    for (const auto& c : cases) {
        const std::string sentTo(c.sentTo);
        demo().clearRequests();
        // Everything from the first slash of sentTo is the path: localhost/api/v1/ping registers
        // /api/v1/ping.
        demo().addRoute("GET", sentTo.substr(sentTo.find('/')), ok());
        ProbeApi target;
        target.base = c.base;
        target.route = c.route;
        target.rule = AuthorizationRule::token;
        auto result = send(target);
        ASSERT_TRUE(result && result->isSuccess()) << c.base << " + " << c.route;
        ASSERT_EQ(demo().requestCount(), 1u) << c.base;
        const auto request = demo().requests().front();
        // The query is left out of the comparison because sentTo holds only host and path.
        EXPECT_EQ(request.hostName() + request.target().substr(0, request.target().find('?')), sentTo);
        EXPECT_EQ(request.header("Authorization").has_value(), c.carriesToken) << c.base << " + " << c.route;
    }
}

TEST_F(NetworkManagerTest, BaseThatIsNoUrlIsRefusedWithoutSending) {
    // With no ownText the default message is expected; otherwise the target's own text must come
    // through unchanged, which the lower-case "server in problem" tells apart from the default.
    const struct {
        const char* base;
        std::optional<std::string> ownText;
        const char* message;
    } cases[] = {
        {"not a url", std::nullopt, "Server in problem"},
        {"", std::nullopt, "Server in problem"},
        {"https://api.dev.orvo.example/api/v1/live-event/ 5/url", std::nullopt, "Server in problem"},
        {"ftp://api.dev.orvo.example/api/v1", std::nullopt, "Server in problem"},
        {"api.dev.orvo.example/api/v1", "server in problem", "server in problem"},
        {"https://", "error server in problem", "error server in problem"},
    };
    for (const auto& c : cases) {
        ProbeApi target;
        target.base = c.base;
        target.route = "x";
        target.refusal = c.ownText;
        bool calledAtOnce = false;
        std::optional<kits::http::Result> outcome;
        // The manager is a temporary that is gone when this statement ends, so the completion has
        // to arrive without the caller keeping it alive.
        NetworkManager<ProbeApi>().request(target,
                                           [&](const kits::http::Result& result) { outcome = result; });
        // Read before the loop runs: an outcome already present here means that the completion was
        // called from inside request().
        calledAtOnce = outcome.has_value();
        // The completion writes to outcome by reference, so the loop runs until it has arrived or
        // the time limit passes. Going on to the next case earlier could leave a late call writing
        // to a variable that no longer exists.
        loop().runUntil([&] { return outcome.has_value(); }, support::kWaitTimeoutSeconds);
        EXPECT_FALSE(calledAtOnce) << "the completion comes later, on the main queue";
        ASSERT_TRUE(outcome && outcome->error()) << c.base;
        EXPECT_EQ(outcome->error()->kind, kits::http::ErrorKind::invalidURL) << c.base;
        EXPECT_EQ(outcome->error()->localizedDescription, c.message) << c.base;
    }
    EXPECT_EQ(demo().requestCount(), 0u);
}

TEST_F(NetworkManagerTest, ProviderStartsWithTheAppSettings) {
    const NetworkManager<ProbeApi> provider;
    EXPECT_EQ(provider.ERROR_MESSAGE, "Internal Error");
    EXPECT_EQ(provider.isVerbose, true);
}

} // namespace
} // namespace orvo
