/*
 * Runs a ScriptedTransport beneath a real Provider and checks what callers get from it. A test
 * registers answers by method, path, query and sometimes body, sends a request, then turns the
 * main run loop by hand and looks at the outcome. The loop is shared by the whole process, so the
 * fixture resets it around each test and puts it on a virtual clock, which makes delays exact and
 * costs no waiting. Answers come through the queue and not inside the call, so checking before the
 * queue has run finds nothing. Test failures that the transport is meant to report are caught by
 * failuresOf and checked as text.
 */
#include "support/ScriptedTransport.hpp"

#include "kits/http/BodyLimit.hpp"
#include "kits/http/NetworkLoggerPlugin.hpp"
#include "kits/http/Provider.hpp"
#include "kits/http/SettleRequests.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace kits::http;
using support::ScriptedAnswer;
using support::ScriptedTransport;

namespace {

const std::string kBase = "https://api.orvo.example";

class ScriptedTransportTest : public ::testing::Test {
protected:
    // Clears what an earlier test may have left on the shared loop, then switches to a clock that
    // moves only through advance().
    void SetUp() override {
        loop().reset();
        loop().useVirtualClock();
    }
    // Resetting also takes out a transport installed as the default, as the installation test
    // below shows, so it can't serve the next test.
    void TearDown() override { loop().reset(); }

    static platform::RunLoop& loop() { return platform::RunLoop::main(); }

    // Sends through a provider given the transport; the outcome lands in `outcome`.
    RequestHandle send(const Target& target, Provider::Plugins plugins = {}) {
        // The completion captures the fixture and overwrites outcome, so a test that sends more
        // than once resets outcome in between. The returned handle may be ignored: dropping it
        // doesn't cancel the request.
        return provider.request(
            target, [this](const Result& result) { outcome = result; }, std::move(plugins));
    }
    // Runs what the main queue holds now (and what that queues), without moving the clock.
    static void runQueue() { loop().advance(0); }
    // The failures the statement reports, caught instead of failing this test.
    template <class Statement> static std::vector<std::string> failuresOf(Statement statement) {
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter catching(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            // The reporter intercepts failures only while this block is open and only on this
            // thread. Its destructor puts the previous reporter back, so checks made after the
            // block count as real ones again.
            statement();
        }
        std::vector<std::string> messages;
        for (int i = 0; i < failures.size(); ++i)
            messages.emplace_back(failures.GetTestPartResult(i).message());
        return messages;
    }

    // Must stay above provider: members are initialized in declaration order, and provider's
    // initializer reads this pointer.
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    Provider provider{TransportSettings{}, transport};
    // Empty until a completion has run, which separates "not answered yet" from "answered with an
    // error".
    std::optional<Result> outcome;
};

// A JSON body to "/path?query" of the base.
Target jsonTo(const std::string& target, std::string body, Method method = Method::POST) {
    // The query is already part of the base and the path is empty, so the address goes out as
    // written. The body is raw text, so a script's body can be compared with exactly what the test
    // typed.
    return Target{kBase + target, "", method, RawBodyTask{std::move(body), "application/json"}};
}

TEST_F(ScriptedTransportTest, AnswersOnTheMainQueueAfterTheCallReturns) {
    transport->get("/api/v3/home?page=2", ScriptedAnswer::jsonText(R"({"a":1})"));
    send(Target{kBase, "/api/v3/home", Method::GET,
                ParametersTask{{{"page", 2}}, ParameterEncoding::urlQuery}});
    // An answer given inside request() would reach callers before they had stored the handle, so
    // the outcome must still be empty here.
    EXPECT_FALSE(outcome) << "answered inside request()";
    runQueue();
    ASSERT_TRUE(outcome && outcome->response());
    EXPECT_EQ(outcome->response()->statusCode, 200);
    EXPECT_EQ(outcome->response()->body, R"({"a":1})");
    EXPECT_EQ(outcome->response()->header("content-type"), "application/json");
    EXPECT_EQ(outcome->response()->url, std::string(kBase) + "/api/v3/home?page=2");
    // requestsTo takes the path without its query, although the script was registered with
    // "?page=2".
    ASSERT_EQ(transport->requestsTo("GET", "/api/v3/home").size(), 1u);
    // The count is static, covering requests of all providers, so a request left open would show
    // up here.
    EXPECT_EQ(Provider::requestsInFlight(), 0u);
}

TEST_F(ScriptedTransportTest, MatchesMethodPathQueryAndBodyExactly) {
    transport->post("/login?v=1", R"({"user":"u"})", ScriptedAnswer::statusBlock(200, 0, "", ""));
    struct Case {
        const char* name;
        Target target;
        bool answered;
    };
    // Each row after the first departs from the script in a single part, so a failing row names
    // the part that was not compared.
    const std::vector<Case> cases{
        {"exact", jsonTo("/login?v=1", R"({"user":"u"})"), true},
        {"another body", jsonTo("/login?v=1", R"({"user":"v"})"), false},
        {"no body", jsonTo("/login?v=1", ""), false},
        {"another query", jsonTo("/login?v=2", R"({"user":"u"})"), false},
        {"no query", jsonTo("/login", R"({"user":"u"})"), false},
        {"another path", jsonTo("/logout?v=1", R"({"user":"u"})"), false},
        {"another method", jsonTo("/login?v=1", R"({"user":"u"})", Method::PUT), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a row that got no answer would pass on the outcome of the row before.
        outcome.reset();
        // Sending and running the queue are both inside, so the failure is caught whichever of the
        // two reports it.
        const auto failures = failuresOf([&] {
            send(c.target);
            runQueue();
        });
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->isSuccess(), c.answered);
        // A mismatch reports exactly one failure and still completes the request, so the code
        // under test isn't left waiting.
        EXPECT_EQ(failures.size(), c.answered ? 0u : 1u);
    }
}

TEST_F(ScriptedTransportTest, AnUnscriptedRequestFailsTheTestPrintedWithItsSecretsMasked) {
    const auto failures = failuresOf([&] {
        // One secret sits in the query and one in the body, next to a harmless field that has to
        // stay readable.
        send(Target{kBase + "/account?token=T-SECRET-1", "", Method::POST,
                    ParametersTask{{{"password", "P-SECRET-2"}, {"name", "n"}}}});
        runQueue();
    });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("unscripted request: POST https://api.orvo.example/account?token=***"),
              std::string::npos)
        << failures[0];
    EXPECT_NE(failures[0].find(R"("name":"n")"), std::string::npos) << failures[0];
    // Both secret values contain this word, so a single search covers the address and the body.
    EXPECT_EQ(failures[0].find("SECRET"), std::string::npos) << failures[0];
    // Besides failing the test, the unscripted request ends like a connection that could not be
    // made.
    ASSERT_TRUE(outcome && outcome->error());
    EXPECT_EQ(outcome->error()->kind, ErrorKind::cannotConnectToHost);
}

TEST_F(ScriptedTransportTest, ADelayedAnswerArrivesOnceTheVirtualClockReachesIt) {
    transport->get("/slow", ScriptedAnswer::jsonText("{}").after(5));
    transport->get("/fast", ScriptedAnswer::jsonText("[]"));
    std::vector<std::string> order;
    // The path is captured by value because it changes with each turn of the loop, while order is
    // shared by both completions.
    for (const char* path : {"/slow", "/fast"})
        provider.request(Target{kBase, path}, [&order, path](const Result&) { order.emplace_back(path); });
    runQueue();
    EXPECT_EQ(order, std::vector<std::string>{"/fast"});
    // At 4.9 s the answer due at 5 s is still out. The further 0.1 s reaches the due time exactly,
    // so the boundary itself counts as arrived.
    loop().advance(4.9);
    runQueue();
    EXPECT_EQ(order.size(), 1u);
    loop().advance(0.1);
    runQueue();
    EXPECT_EQ(order, (std::vector<std::string>{"/fast", "/slow"}));
}

TEST_F(ScriptedTransportTest, ScriptsAnswerTheirUsesLatestFirst) {
    transport->get("/seq", ScriptedAnswer::jsonText("later"));
    // The trailing 1 limits this script to one use. Being the latest it is taken first, and once
    // spent it gives way to the older script, which has no limit: 500, then 200, 200.
    transport->get("/seq", ScriptedAnswer::text("first", 500), 1);
    std::vector<int> statuses;
    for (int i = 0; i < 3; ++i) {
        // A 500 is still a response and not an error, so response() can be read for all three
        // requests.
        provider.request(Target{kBase, "/seq"},
                         [&](const Result& result) { statuses.push_back(result.response()->statusCode); });
        runQueue();
    }
    EXPECT_EQ(statuses, (std::vector<int>{500, 200, 200}));
}

TEST_F(ScriptedTransportTest, ScriptsLeftUnusedFailTheTestOnlyWhenItAsks) {
    transport->get("/used", ScriptedAnswer::jsonText("{}"));
    transport->get("/unused?x=1", ScriptedAnswer::jsonText("{}"));
    send(Target{kBase, "/used"});
    runQueue();
    // "/unused" is already left over here, yet finish() stays silent because nothing has asked for
    // the strict check.
    EXPECT_TRUE(failuresOf([&] { transport->finish(); }).empty());
    transport->requireEveryScriptUsed();
    // The same call now reports the one leftover script, naming its method, path and query.
    const auto failures = failuresOf([&] { transport->finish(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("never sent: GET /unused?x=1"), std::string::npos) << failures[0];
}

TEST_F(ScriptedTransportTest, ACancelledRequestGetsOnlyItsCancellation) {
    transport->get("/late", ScriptedAnswer::jsonText("{}").after(1));
    int completions = 0;
    auto handle = provider.request(Target{kBase, "/late"}, [&](const Result& result) {
        ++completions;
        outcome = result;
    });
    handle.cancel();
    // Goes past the 1 s at which the answer was due. If cancelling had left it scheduled, it would
    // arrive now and raise completions to 2.
    loop().advance(2);
    runQueue();
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(outcome && outcome->error());
    EXPECT_EQ(outcome->error()->kind, ErrorKind::cancelled);
}

TEST_F(ScriptedTransportTest, FailuresAndBodyLimitsHoldAsOnTheWire) {
    transport->get("/reset", ScriptedAnswer::failed(ErrorKind::networkConnectionLost));
    send(Target{kBase, "/reset"});
    runQueue();
    ASSERT_TRUE(outcome && outcome->error());
    EXPECT_EQ(outcome->error()->kind, ErrorKind::networkConnectionLost);

    // Eleven bytes against a limit of ten, the smallest possible overflow. The script has no use
    // limit, so it serves both rows below.
    transport->get("/big", ScriptedAnswer::jsonText(std::string(11, ' ')));
    struct Case {
        BodyLimit::Overflow overflow;
        bool refused;
    };
    for (const Case c :
         {Case{BodyLimit::Overflow::refuse, true}, Case{BodyLimit::Overflow::keepHead, false}}) {
        // Declared inside the loop, so each row starts without a receipt.
        std::optional<BodyReceipt> receipt;
        outcome.reset();
        requestWithLimit(provider, Target{kBase, "/big"}, BodyLimit{10, c.overflow},
                         [&](const Result& result, const BodyReceipt& r) {
                             outcome = result;
                             receipt = r;
                         });
        runQueue();
        ASSERT_TRUE(outcome && receipt);
        // exceeded reports that the body was too long under either policy. Only refused tells
        // whether the caller lost it: refuse turns the answer into an error, keepHead delivers the
        // first 10 bytes as a normal response.
        EXPECT_TRUE(receipt->exceeded);
        EXPECT_EQ(receipt->refused, c.refused);
        if (c.refused) {
            ASSERT_TRUE(outcome->error());
            EXPECT_EQ(outcome->error()->localizedDescription, BodyLimit::tooLargeDescription);
        } else {
            ASSERT_TRUE(outcome->response());
            EXPECT_EQ(outcome->response()->body.size(), 10u);
        }
    }
}

TEST_F(ScriptedTransportTest, TheRequestLogAboveItStillLogsAndMasks) {
    // The script matches on the real password, so this also shows that masking touches the log
    // lines and not the request that is sent.
    transport->post("/login", R"({"password":"P-SECRET-3","user":"u"})",
                    ScriptedAnswer::jsonText(R"({"access_token":"T-SECRET-4","ok":true})"));
    std::vector<std::string> lines;
    // The sink collects lines in a local vector, and the plugin is handed to this one request
    // only.
    auto logger =
        std::make_shared<NetworkLoggerPlugin>(true, [&](const std::string& line) { lines.push_back(line); });
    send(Target{kBase, "/login", Method::POST, ParametersTask{{{"password", "P-SECRET-3"}, {"user", "u"}}},
                Headers{{"Authorization", "Bearer T-SECRET-5"}}},
         {logger});
    runQueue();
    ASSERT_TRUE(outcome && outcome->isSuccess());
    // Joined into one text so that a single search covers all the lines.
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    EXPECT_NE(all.find("Request: POST https://api.orvo.example/login"), std::string::npos) << all;
    EXPECT_NE(all.find(R"("user":"u")"), std::string::npos) << all;
    EXPECT_NE(all.find(R"("ok":true)"), std::string::npos) << all;
    // The secrets sit in the request body, the answer body and the Authorization header. The
    // fields checked above must survive, so blanking everything would not pass.
    EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
}

// A change feed's long poll: held until the test says what changed, whatever the clock does, and
// not waited for by the hosts' settling; the poll it leads to is held again.
TEST_F(ScriptedTransportTest, AHeldLongPollWaitsForItsReleaseNotForTheClock) {
    transport->get("/feed?since=0", ScriptedAnswer::heldUntilReleased());
    transport->get("/feed?since=1", ScriptedAnswer::heldUntilReleased());
    std::vector<std::string> bodies;
    const auto poll = [&](const std::string& since) {
        Target target{kBase, "/feed", Method::GET,
                      ParametersTask{{{"since", since}}, ParameterEncoding::urlQuery}};
        // Marks the request as one that may stay open for long, which lets settling pass it by.
        target.longPoll = true;
        return provider.request(target, [&](const Result& result) {
            // A failed ASSERT returns from this lambda only; the test itself goes on, and bodies
            // stays one short.
            ASSERT_TRUE(result.response());
            bodies.push_back(result.response()->body);
        });
    };
    poll("0");
    loop().advance(3600);
    runQueue();
    EXPECT_TRUE(bodies.empty()) << "moving the clock answers no held request";
    EXPECT_EQ(transport->heldRequests().size(), 1u);
    // Returns true although one request is still held.
    EXPECT_TRUE(settleRequests(support::kWaitTimeoutSeconds)) << "a held long poll is not waited for";

    // release matches on the path without the query and returns how many requests it let go. Their
    // answers are queued like others, so bodies stays empty until the queue runs.
    EXPECT_EQ(transport->release("/feed", ScriptedAnswer::jsonText(R"({"since":1})")), 1u);
    EXPECT_TRUE(bodies.empty()) << "answered inside release()";
    runQueue();
    EXPECT_EQ(bodies, std::vector<std::string>{R"({"since":1})"});
    // The first release took the request off the held list, so nothing is left to answer a second
    // time.
    EXPECT_EQ(transport->release("/feed", ScriptedAnswer::jsonText("{}")), 0u) << "each held once";

    poll("1");
    EXPECT_EQ(transport->release("/other", ScriptedAnswer::jsonText("{}")), 0u) << "another path stays held";
    EXPECT_EQ(transport->heldRequests().size(), 1u);
    // A 503 reaches the completion as a response, so its assertion holds and a second body is
    // recorded.
    EXPECT_EQ(transport->release("/feed", ScriptedAnswer::statusBlock(503, 1, "", "")), 1u);
    runQueue();
    EXPECT_EQ(bodies.size(), 2u);
}

TEST_F(ScriptedTransportTest, ACancelledHeldRequestIsNotReleased) {
    transport->get("/feed", ScriptedAnswer::heldUntilReleased());
    int completions = 0;
    Target target{kBase, "/feed"};
    target.longPoll = true;
    auto handle = provider.request(target, [&](const Result& result) {
        ++completions;
        outcome = result;
    });
    handle.cancel();
    // Cancelling removes the request from the held list at once, before the queue has run.
    EXPECT_TRUE(transport->heldRequests().empty());
    EXPECT_EQ(transport->release("/feed", ScriptedAnswer::jsonText("{}")), 0u);
    runQueue();
    // Exactly one completion, carrying the cancellation; the release attempted in between added
    // none.
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(outcome && outcome->error());
    EXPECT_EQ(outcome->error()->kind, ErrorKind::cancelled);
}

TEST_F(ScriptedTransportTest, AnInstalledTransportServesDefaultProvidersUntilTheLoopResets) {
    auto& installed = support::installScriptedTransport();
    installed.get("/default", ScriptedAnswer::jsonText("{}"));
    // Made without a transport of its own, so it uses the default one, which is the scripted
    // transport at this point.
    Provider made(TransportSettings{});
    made.request(Target{kBase, "/default"}, [this](const Result& result) { outcome = result; });
    runQueue();
    ASSERT_TRUE(outcome && outcome->isSuccess());
    EXPECT_EQ(installed.requests().size(), 1u);
    loop().reset();
    EXPECT_EQ(defaultTransport(), curlTransport());
    // A provider made before the reset follows the default back to curl and doesn't hold on to the
    // scripted transport.
    EXPECT_EQ(made.transport(), curlTransport());
}

// An answer read from the demo service's routes carries the route's status, content type and body,
// whether the body is inline JSON, text or a file; a route the file lacks fails the test.
TEST_F(ScriptedTransportTest, FixtureAnswersAreTheRoutesAsTheServiceGivesThem) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        int status;
        std::string type;
        // Only the beginning is compared, so long fixture bodies needn't be repeated here.
        std::string bodyStart;
    };
    const Case cases[] = {
        {"inline JSON", ScriptedAnswer::fixtureRoute("lists.routes.json", "GET", "/api/v1/bookmark/*/*"), 200,
         "application/json", "{"},
        {"a body file",
         ScriptedAnswer::fixtureRoute("programdetail.routes.json", "GET", "/api/v1/program/70/detail"), 200,
         "application/json", ScriptedAnswer::fixtureBody("programdetail/program-70-detail.json").body},
        {"text with its status",
         ScriptedAnswer::fixtureRoute("programdetail.routes.json", "GET", "/api/v1/program/71/clip"), 502,
         "text/html", "<html><body>Bad gateway</body></html>"},
        {"a body file beside its routes file",
         ScriptedAnswer::fixtureGraphQL("graphql/lineups.routes.json", "HomePageLineups", R"({"page":1})"),
         200, "application/json", "{\n \"data\": {\n  \"lineups\": {"},
        {"an operation without variables",
         ScriptedAnswer::fixtureGraphQL("graphql/stories.routes.json", "story", ""), 200, "application/json",
         R"({"data":{"stories":)"},
        {"an operation's variables",
         ScriptedAnswer::fixtureGraphQL("graphql/stories.routes.json", "TypePortraitShort",
                                        R"({"lineup_id":31,"page":2})"),
         200, "application/json", R"({"data":{"lineup_stories":)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.answer.status, c.status);
        // Compares the whole list, so an extra header would fail as well as a wrong type.
        EXPECT_EQ(c.answer.headers, (HeaderList{{"Content-Type", c.type}}));
        EXPECT_EQ(c.answer.body.substr(0, c.bodyStart.size()), c.bodyStart);
        EXPECT_FALSE(c.answer.failure);
    }
    // The failure comes from looking up the route, before any request exists, so the result can be
    // ignored.
    const auto missing = failuresOf(
        [] { ScriptedAnswer::fixtureGraphQL("graphql/stories.routes.json", "NoSuchOperation", ""); });
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("no fixture route"), std::string::npos) << missing[0];
}

} // namespace
