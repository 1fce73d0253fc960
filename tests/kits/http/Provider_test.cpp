/*
 * Runs requests through Provider and checks what the demo service recorded, what the completion
 * got, and what plugins or the progress callback were told. Some tests replace the service with a
 * closed port, a listener that never answers or a transport driven by the test. The completion
 * runs from the main RunLoop after request() has returned, so a test has to turn that loop with
 * runUntil or runOnce, or use httptest::send, which hands back the finished result. Routes must be
 * added before the request that needs them.
 */
#include "HttpTestSupport.hpp"

#include "kits/http/Provider.hpp"
#include "support/TestSandbox.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace kits::http;
using demo_service::RecordedRequest;
using httptest::DemoServiceTest;
using platform::RunLoop;

namespace {

// Ends without a slash. A path is joined with exactly one, so ping and /login both work, and an
// empty path adds none.
const std::string kApiBase = "https://api.orvo.example/api/v1";

// Records what the provider tells its plugins.
class RecordingPlugin : public Plugin {
public:
    // Keeps the address as built, query encoding included. A request refused before sending never
    // gets here, so an empty list means that nothing went out.
    void willSend(const Request& request, const Target&) override { sent.push_back(request.url); }
    void didReceive(const Result&, const Target&) override { ++received; }
    std::vector<std::string> sent;
    int received = 0;
};

class ProviderTest : public DemoServiceTest {};

TEST_F(ProviderTest, ReachesTheServiceOverVerifiedHttpsAndCompletesLaterOnTheMainThread) {
    service_->addRoute("GET", "/api/v1/ping", demo_service::Response::jsonText(R"({"pong":true})"));
    // Held by pointer so that the test can destroy the provider while its request is under way.
    auto provider = std::make_unique<Provider>(demoSettings());
    auto plugin = std::make_shared<RecordingPlugin>();
    std::optional<Result> result;
    bool onMainThread = false;
    // q is given before platform, yet the address ends in platform=ios&q=Tom%20%26%20Jerry: query
    // names are sorted. The ampersand must be escaped, or Jerry would become a parameter of its
    // own.
    Target target{kApiBase, "ping", Method::GET,
                  ParametersTask{{{"q", "Tom & Jerry"}, {"platform", "ios"}}, ParameterEncoding::urlQuery},
                  Headers{{"Authorization", "tok-123"}}};
    provider->request(target,
                      [&](const Result& r) {
                          result = r;
                          onMainThread = RunLoop::main().isLoopThread();
                      },
                      {plugin});
    EXPECT_FALSE(result) << "never completes inside request()";
    provider.reset(); // the request keeps itself alive

    ASSERT_TRUE(RunLoop::main().runUntil([&] { return result.has_value(); }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(onMainThread);
    ASSERT_TRUE(result->isSuccess()) << result->error()->detail;
    EXPECT_EQ(result->response()->statusCode, 200);
    EXPECT_EQ(result->response()->body, R"({"pong":true})");
    EXPECT_EQ(result->response()->header("content-type"), "application/json");
    EXPECT_EQ(plugin->sent, (std::vector<std::string>{kApiBase + "/ping?platform=ios&q=Tom%20%26%20Jerry"}));
    EXPECT_EQ(plugin->received, 1);

    auto requests = service_->requests();
    ASSERT_EQ(requests.size(), 1u);
    const RecordedRequest& received = requests[0];
    EXPECT_TRUE(received.tls);
    EXPECT_EQ(received.hostName(), "api.orvo.example");
    EXPECT_EQ(received.method, "GET");
    // target() keeps the escapes as they arrived, while queryValue() decodes them, so the two
    // together show that they stand for the text given.
    EXPECT_EQ(received.target(), "/api/v1/ping?platform=ios&q=Tom%20%26%20Jerry");
    EXPECT_EQ(received.queryValue("q"), "Tom & Jerry");
    EXPECT_EQ(received.header("Authorization"), "tok-123");
}

TEST_F(ProviderTest, SendsEachKindOfTaskAsTheServiceExpects) {
    struct Case {
        std::string name;
        Target target;
        std::string method, path, query, body;
        std::optional<std::string> contentType;
    };
    // An absent contentType means that the header must not be there at all. Without an encoding a
    // ParametersTask becomes a JSON body with its names sorted: otp comes before username. An
    // empty query task leaves an empty query, no body and no type.
    const std::vector<Case> cases{
        {"JSON body",
         {kApiBase, "/login", Method::POST, ParametersTask{{{"username", "u"}, {"otp", 123}}}},
         "POST",
         "/api/v1/login",
         "",
         R"({"otp":123,"username":"u"})",
         "application/json"},
        {"POST with an empty query task",
         {kApiBase, "my-task-checker", Method::POST, ParametersTask{{}, ParameterEncoding::urlQuery}},
         "POST",
         "/api/v1/my-task-checker",
         "",
         "",
         std::nullopt},
        {"raw PATCH body",
         {"https://upload.orvo.example/files/abc", "", Method::PATCH,
          RawBodyTask{std::string(300000, 'x'), "application/offset+octet-stream"},
          Headers{{"Upload-Offset", "0"}}},
         "PATCH",
         "/files/abc",
         "",
         std::string(300000, 'x'),
         "application/offset+octet-stream"},
        {"DELETE without a body",
         {kApiBase, "item/7", Method::DELETE},
         "DELETE",
         "/api/v1/item/7",
         "",
         "",
         std::nullopt},
    };
    for (const auto& c : cases)
        service_->addRoute(c.method, c.path, demo_service::Response::jsonText("{}"));

    Provider provider(demoSettings());
    for (const auto& c : cases) {
        // Cleared for each case, so that requests[0] belongs to this case and the count of one
        // holds.
        service_->clearRequests();
        auto result = httptest::send(provider, c.target);
        ASSERT_TRUE(result && result->isSuccess()) << c.name;
        auto requests = service_->requests();
        ASSERT_EQ(requests.size(), 1u) << c.name;
        EXPECT_EQ(requests[0].method, c.method) << c.name;
        EXPECT_EQ(requests[0].path, c.path) << c.name;
        EXPECT_EQ(requests[0].query, c.query) << c.name;
        EXPECT_EQ(requests[0].body, c.body) << c.name;
        EXPECT_EQ(requests[0].header("Content-Type"), c.contentType) << c.name;
        // An Expect header asks the server for a go-ahead before the body is sent, which can add a
        // wait. The 300000-byte PATCH is the case where an HTTP client is most apt to add it.
        EXPECT_EQ(requests[0].header("Expect"), std::nullopt) << c.name;
    }
}

TEST_F(ProviderTest, EveryStatusCodeIsAnAnswer) {
    service_->addRoute("GET", "/api/v1/broken",
                       demo_service::Response::text("<html>Internal Server Error</html>", 500, "text/html"));
    Provider provider(demoSettings());
    auto result = httptest::send(provider, Target{kApiBase, "broken"});
    // Success here means that an HTTP answer arrived, whatever its status; judging a 500 is left
    // to the caller.
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->response()->statusCode, 500);
    EXPECT_EQ(result->response()->body, "<html>Internal Server Error</html>");
}

// Each answer of a followed chain keeps its own headers and address; only the last one's body
// and headers are the answer's.
TEST_F(ProviderTest, ARedirectChainKeepsEachAnswersHeadersWithItsAddress) {
    // Builds a 302 answer. Assigning headers replaces the whole list, so each answer has just its
    // own Location and cookie.
    auto moved = [](const std::string& to, const std::string& cookie) {
        auto answer = demo_service::Response::text("moved", 302, "text/plain");
        answer.headers = {{"Location", to}, {"Set-Cookie", cookie}};
        return answer;
    };
    service_->addRoute("GET", "/api/v1/first", moved("https://www.orvo.example/second", "a=1"));
    // A Location without a host is resolved against the address that sent it. The first hop moved
    // to the www host, so the chain ends there and not on the api host. Routes are added without a
    // host, which lets one service play both.
    service_->addRoute("GET", "/second", moved("/api/v1/last", "b=2"));
    auto last = demo_service::Response::jsonText("{}");
    last.headers = {{"Set-Cookie", "c=3"}};
    service_->addRoute("GET", "/api/v1/last", last);
    Provider provider(demoSettings());

    auto result = httptest::send(provider, Target{kApiBase, "first"});
    ASSERT_TRUE(result && result->isSuccess()) << result->error()->detail;
    const Response& response = *result->response();
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.url, "https://www.orvo.example/api/v1/last");
    EXPECT_EQ(response.body, "{}");
    EXPECT_EQ(response.header("Set-Cookie"), "c=3");
    EXPECT_EQ(response.header("Location"), std::nullopt);
    ASSERT_EQ(response.redirects.size(), 2u);
    // Each redirect is listed under the address that gave the answer, not the one its Location
    // names.
    const std::pair<std::string, std::string> expected[] = {{kApiBase + "/first", "a=1"},
                                                            {"https://www.orvo.example/second", "b=2"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& redirect = response.redirects[i];
        EXPECT_EQ(redirect.statusCode, 302) << i;
        EXPECT_EQ(redirect.url, expected[i].first) << i;
        Response alone{redirect.statusCode, redirect.headers};
        EXPECT_EQ(alone.header("Set-Cookie"), expected[i].second) << i;
    }
}

TEST_F(ProviderTest, ReportsUploadProgressOnTheMainQueue) {
    service_->addRoute("PATCH", "/files/abc", demo_service::Response::text("", 204));
    Provider provider(demoSettings());
    const std::int64_t size = 1 << 20;
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    std::optional<Result> result;
    provider.request(
        Target{"https://upload.orvo.example/files/abc", "", Method::PATCH,
               RawBodyTask{std::string(size, 'v'), "application/offset+octet-stream"}},
        [&](const Result& r) { result = r; }, {},
        [&](std::int64_t sent, std::int64_t total) { reports.emplace_back(sent, total); });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return result.has_value(); }, support::kWaitTimeoutSeconds));
    ASSERT_TRUE(result->isSuccess());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(size, size));
    // Counts must rise strictly, so a repeated report or one out of order fails here.
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_LT(reports[i - 1].first, reports[i].first);
}

// Keeps the exchange of the request it is given, for the test to report progress on.
class HeldTransport final : public Transport {
public:
    // Takes over the exchange and sends nothing, so the request stays open until the test settles
    // it. The null return stands for no sending under way.
    std::shared_ptr<Sending> send(const Request&, const TransportSettings&, std::shared_ptr<BodyMeter>,
                                  std::shared_ptr<Exchange> given) override {
        exchange = std::move(given);
        return nullptr;
    }
    std::shared_ptr<Exchange> exchange;
};

// A transport reports after every write, faster than the main queue turns: the reports waiting
// there fold into one with the latest count, and the last count comes before the completion.
TEST(ProviderProgress, ReportsWaitingOnTheMainQueueTellTheLatestCount) {
    auto transport = std::make_shared<HeldTransport>();
    Provider provider(TransportSettings{}, transport);
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    std::optional<Result> result;
    provider.request(
        Target{"https://upload.orvo.example/files/abc", "", Method::PATCH, RawBodyTask{"0123456789", ""}},
        [&](const Result& r) { result = r; }, {},
        [&](std::int64_t sent, std::int64_t total) { reports.emplace_back(sent, total); });
    // Checked with no turn of the loop in between: request() hands the exchange to the transport
    // before it returns.
    ASSERT_TRUE(transport->exchange);
    // Reports back to back without turning the loop, so the counts have to wait on the main queue
    // together.
    const auto report = [&](std::initializer_list<std::int64_t> counts) {
        for (const std::int64_t sent : counts)
            transport->exchange->reportProgress(sent, 10);
    };
    // Turns the loop until the newest report is the given pair, so that the next batch starts a
    // new report.
    const auto heard = [&](std::pair<std::int64_t, std::int64_t> last) {
        return RunLoop::main().runUntil([&] { return !reports.empty() && reports.back() == last; },
                                        support::kWaitTimeoutSeconds);
    };

    report({2, 4, 6});
    ASSERT_TRUE(heard({6, 10}));
    report({8});
    ASSERT_TRUE(heard({8, 10}));
    // The loop does not turn between the last counts and the settling: 10 must still be delivered,
    // ahead of the completion.
    report({9, 10});
    transport->exchange->settle(Response{204, {}});
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return result.has_value(); }, support::kWaitTimeoutSeconds));
    // Six counts give three reports: 2, 4 and 6 fold into 6, 8 was alone, and 9 and 10 fold into
    // 10.
    EXPECT_EQ(reports, (std::vector<std::pair<std::int64_t, std::int64_t>>{{6, 10}, {8, 10}, {10, 10}}));
}

TEST_F(ProviderTest, RefusesAnAddressThatIsNotAURLWithoutSendingIt) {
    struct Case {
        std::string base;
        ErrorKind kind;
    };
    // The first has a raw space in its query and the second is empty, so neither is a URL. The
    // third is well formed but its scheme is not supported, which gives a different kind.
    const std::vector<Case> cases{
        {"https://api.orvo.example/api/v1/search/extra?page=1&q=a b", ErrorKind::invalidURL},
        {"", ErrorKind::invalidURL},
        {"ftp://api.orvo.example/api/v1", ErrorKind::unsupportedURL},
    };
    Provider provider(demoSettings());
    for (const auto& c : cases) {
        auto plugin = std::make_shared<RecordingPlugin>();
        std::optional<Result> result;
        provider.request(Target{c.base, ""}, [&](const Result& r) { result = r; }, {plugin});
        // Even a refused address is reported on a later turn of the loop, so callers see the same
        // order of events as for a request that was sent.
        EXPECT_FALSE(result) << c.base;
        ASSERT_TRUE(
            RunLoop::main().runUntil([&] { return result.has_value(); }, support::kWaitTimeoutSeconds))
            << c.base;
        ASSERT_FALSE(result->isSuccess()) << c.base;
        EXPECT_EQ(result->error()->kind, c.kind) << c.base;
        EXPECT_TRUE(plugin->sent.empty()) << c.base;
        // Plugins hear of the failure without having heard of a send, so a plugin cannot count on
        // the two calls coming in pairs.
        EXPECT_EQ(plugin->received, 1) << c.base;
    }
    EXPECT_EQ(service_->requestCount(), 0u);
}

TEST_F(ProviderTest, TransportFailuresCarryThePhoneTexts) {
    httptest::SilentListener closed;
    closed.close();
    TransportSettings untrusted = demoSettings();
    untrusted.caFile.reset(); // verification stays on, so the demo certificate is refused

    struct Case {
        std::string name;
        TransportSettings settings;
        std::string base;
        ErrorKind kind;
        std::string text;
    };
    // The closed port gets default settings, as plain HTTP needs no certificate. The certificate
    // text is compared in full, with the host name between curved quotes.
    const std::vector<Case> cases{
        {"closed port", TransportSettings{}, "http://127.0.0.1:" + std::to_string(closed.port()),
         ErrorKind::cannotConnectToHost, "Could not connect to the server."},
        {"certificate not trusted", untrusted, kApiBase, ErrorKind::serverCertificateUntrusted,
         "The certificate for this server is invalid. You might be connecting to a server that is pretending "
         "to be "
         "\u201c"
         "api.orvo.example\u201d which could put your confidential information at risk."},
    };
    for (const auto& c : cases) {
        Provider provider(c.settings);
        auto result = httptest::send(provider, Target{c.base, "ping"});
        ASSERT_TRUE(result && !result->isSuccess()) << c.name;
        EXPECT_EQ(result->error()->kind, c.kind) << c.name << ": " << result->error()->detail;
        EXPECT_EQ(result->error()->localizedDescription, c.text) << c.name;
    }
    // One case never got a connection, and in the other the certificate was refused during the TLS
    // handshake, before any HTTP request could go out.
    EXPECT_EQ(service_->requestCount(), 0u);
}

TEST_F(ProviderTest, TimesOutWhenTheServerStaysSilent) {
    // Nobody answers on this port, so only the timeout set below can end the request.
    httptest::SilentListener silent;
    Provider provider;
    provider.setTimeout(1);
    auto result = httptest::send(provider, Target{"http://127.0.0.1:" + std::to_string(silent.port()), "x"});
    ASSERT_TRUE(result && !result->isSuccess());
    EXPECT_EQ(result->error()->kind, ErrorKind::timedOut);
    EXPECT_EQ(result->error()->localizedDescription, "The request timed out.");
}

TEST_F(ProviderTest, CancelledRequestCompletesOnceAsCancelled) {
    httptest::SilentListener silent;
    Provider provider;
    const Target target{"http://127.0.0.1:" + std::to_string(silent.port()), "x"};
    // With 0 the cancel comes before the loop has turned at all; with 5 the request has had passes
    // in which to get under way.
    for (int passesBeforeCancel : {0, 5}) {
        std::vector<Result> results;
        auto handle = provider.request(target, [&](const Result& r) { results.push_back(r); });
        for (int i = 0; i < passesBeforeCancel; ++i)
            RunLoop::main().runOnce(0.01); // connected and waiting for the answer
        EXPECT_TRUE(handle.isPending());
        handle.cancel();
        // The second call must do nothing: it may not bring a second completion.
        handle.cancel();
        // Cancelling ends the pending state at once, before the loop turns again; an answered
        // request stays pending until its completion has run.
        EXPECT_FALSE(handle.isPending());
        RunLoop::main().runUntil([&] { return !results.empty(); }, support::kWaitTimeoutSeconds);
        // Further passes give a repeated completion the chance to show up before the count is
        // taken.
        for (int i = 0; i < 5; ++i)
            RunLoop::main().runOnce(0.01);
        ASSERT_EQ(results.size(), 1u) << passesBeforeCancel;
        EXPECT_EQ(results[0].error()->kind, ErrorKind::cancelled);
        EXPECT_EQ(results[0].error()->localizedDescription, "cancelled");
    }
}

// A caller that sees the handle no longer pending finds the answer delivered: the outcome is
// settled on one pass of the loop and the completion runs on a later one, and every pass between
// still counts as pending.
TEST_F(ProviderTest, AHandleIsPendingUntilItsCompletionHasRun) {
    service_->addRoute("GET", "/api/v1/ping", demo_service::Response::jsonText(R"({"pong":true})"));
    Provider provider(demoSettings());
    std::optional<Result> result;
    auto handle = provider.request(Target{kApiBase, "ping"}, [&](const Result& r) { result = r; });
    int passes = 0;
    ASSERT_TRUE(RunLoop::main().runUntil(
        [&] {
            // Each time the condition is evaluated, the handle and the result must agree. It waits
            // for the handle and not for the result, so a handle that stopped pending too early
            // would be caught with the result still empty.
            ++passes;
            EXPECT_EQ(handle.isPending(), !result.has_value()) << "pass " << passes;
            return !handle.isPending();
        },
        support::kWaitTimeoutSeconds));
    ASSERT_TRUE(result && result->isSuccess());
}

TEST_F(ProviderTest, SendsAFileBodyFromItsOffsetAndFailsWhenTheFileFallsShort) {
    support::TestSandbox sandbox;
    const auto file = sandbox / "video.bin";
    std::string content;
    // The letters run in a cycle of 26, so a part that starts a few bytes off differs at once: the
    // one from offset 7 must begin with h.
    for (int i = 0; i < 400000; ++i)
        content += static_cast<char>('a' + i % 26);
    // The stream is a temporary, flushed and closed at the end of this statement, so the file is
    // complete before any request reads it.
    std::ofstream(file, std::ios::binary) << content;
    service_->addRoute("PATCH", "/files/abc", demo_service::Response::text("", 204));

    struct Case {
        std::string name;
        std::string path;
        std::int64_t offset, length;
        std::optional<std::string> received; // nullopt: fails with cannotOpenFile, nothing sent
    };
    // An offset equal to the size is fine with length 0 and sends an empty body. From offset 100
    // only 399900 of the 400000 bytes asked for exist, and that fails with cannotOpenFile just as
    // a missing file does.
    const std::vector<Case> cases{
        {"a part from an offset", file.string(), 7, 300000, content.substr(7, 300000)},
        {"the whole file", file.string(), 0, 400000, content},
        {"an empty part", file.string(), 400000, 0, ""},
        {"no such file", (sandbox / "missing.bin").string(), 0, 10, std::nullopt},
        {"longer than the file", file.string(), 100, 400000, std::nullopt},
    };
    Provider provider(demoSettings());
    for (const auto& c : cases) {
        service_->clearRequests();
        auto result = httptest::send(
            provider, Target{"https://upload.orvo.example/files/abc", "", Method::PATCH,
                             FileBodyTask{c.path, c.offset, c.length, "application/offset+octet-stream"}});
        ASSERT_TRUE(result) << c.name;
        if (!c.received) {
            ASSERT_FALSE(result->isSuccess()) << c.name;
            EXPECT_EQ(result->error()->kind, ErrorKind::cannotOpenFile) << c.name;
            continue;
        }
        ASSERT_TRUE(result->isSuccess()) << c.name << ": " << result->error()->detail;
        auto requests = service_->requests();
        ASSERT_EQ(requests.size(), 1u) << c.name;
        EXPECT_EQ(requests[0].method, "PATCH") << c.name;
        EXPECT_EQ(requests[0].body, *c.received) << c.name;
        EXPECT_EQ(requests[0].header("Content-Type"), "application/offset+octet-stream") << c.name;
    }
}

} // namespace
