/*
 * Runs a DemoService inside the test process and talks to it over real loopback connections
 * through DemoServiceClient. DemoServiceTest shares one service, loaded with the fixtures of the
 * tests folder, among its tests and clears routes and log before each, so request counts start at
 * zero. Where an answer has a "which" field, the which helper reads it to tell which fixture or
 * route replied. The two tests at the end build services of their own to check the shipped
 * fixtures and starting, stopping and starting again.
 */
#include "DemoServiceClient.hpp"

#include "demo_service/DemoService.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using demo_service::DemoService;
using demo_service::RecordedRequest;
using demo_service::Response;

// A fixed folder in the build tree and not a sandbox, so the certificate made there can be used
// again by the other services here and by later runs.
const std::filesystem::path stateDir = std::filesystem::path(ORVO_BINARY_DIR) / "demo-service-state";

// Finds the marker inside "data" when there is one and at the top level otherwise, so
// {"data":{"which":"a"}} and {"which":"a"} both give "a". Without a marker it returns the body
// itself, so that a failed comparison shows what really came back. If "data" is present it has to
// be an object.
std::string which(const CurlResult& result) {
    boost::system::error_code error;
    auto body = boost::json::parse(result.body, error);
    if (error || !body.is_object()) {
        return "not JSON: " + result.body;
    }
    const auto* data = body.as_object().if_contains("data");
    const auto& holder = data != nullptr ? data->as_object() : body.as_object();
    const auto* value = holder.if_contains("which");
    return value != nullptr && value->is_string() ? std::string(value->get_string()) : result.body;
}

class DemoServiceTest : public ::testing::Test {
protected:
    // A failed ASSERT here only leaves this function, so SetUp checks again that the service runs
    // before it uses it.
    static void SetUpTestSuite() {
        DemoService::Options options;
        options.fixturesDir = std::filesystem::path(ORVO_SOURCE_DIR) / "tests/demo-service/fixtures";
        options.stateDir = stateDir;
        service_ = std::make_unique<DemoService>(options);
        auto error = service_->start();
        // The text after << is evaluated only when the assertion fails, so *error is read only
        // when there is an error.
        ASSERT_FALSE(error) << *error;
    }
    // Ends the service while the test program is still running normally and not among the static
    // objects destroyed at exit.
    static void TearDownTestSuite() { service_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(service_ && service_->isRunning());
        service_->clearRoutes();
        service_->clearRequests();
    }

    static std::unique_ptr<DemoService> service_;
    // Bound when googletest creates the test object, which is after SetUpTestSuite but before
    // SetUp. The service object exists by then even if its start failed.
    DemoServiceClient client{*service_};
};

std::unique_ptr<DemoService> DemoServiceTest::service_;

// CONNECT_TO takes every one of these hosts to the same service, so the outcome depends only on
// the names in its certificate. The bare domain orvo.example must fail although names below it
// pass.
TEST_F(DemoServiceTest, HttpsVerifiesForTheServiceDomainsAndNoOthers) {
    struct Case {
        std::string host;
        CURLcode expected;
    };
    const Case cases[] = {
        {"api.orvo.example", CURLE_OK},
        {"api.dev.orvo.example", CURLE_OK},
        {"upload.staging.orvo.example", CURLE_OK},
        {"localhost", CURLE_OK},
        {"127.0.0.1", CURLE_OK},
        {"api.other.example", CURLE_PEER_FAILED_VERIFICATION},
        {"orvo.example", CURLE_PEER_FAILED_VERIFICATION},
    };
    for (const auto& c : cases) {
        CurlResult result = client.https("GET", c.host, "/api/v1/items");
        EXPECT_EQ(result.code, c.expected) << c.host << ": " << curl_easy_strerror(result.code);
        // After a failed handshake there is no answer to look into.
        if (c.expected == CURLE_OK) {
            EXPECT_EQ(which(result), "plain") << c.host;
        }
    }
}

TEST_F(DemoServiceTest, RestFixturesMatchMethodPathQueryAndHost) {
    struct Case {
        std::string method, host, target;
        long status;
        std::string which;
    };
    // A fixture's query may be a part of the request's: "length=5&page=2" finds "page 2", while
    // "page=3" falls back to "plain". The two search rows spell the same text, " & ", once with
    // %20 and once with +. Program 5 has a fixture of its own that goes before the general one
    // used for 9. A missing path segment, a trailing slash or another method gives 404.
    const Case cases[] = {
        {"GET", "api.dev.orvo.example", "/api/v1/items", 200, "plain"},
        {"GET", "api.dev.orvo.example", "/api/v1/items?length=5&page=2", 200, "page 2"},
        {"GET", "api.dev.orvo.example", "/api/v1/items?page=3", 200, "plain"},
        {"GET", "API.Staging.orvo.example", "/api/v1/items", 200, "staging"},
        {"POST", "api.dev.orvo.example", "/api/v1/items", 201, "created"},
        {"GET", "api.dev.orvo.example", "/api/v1/search?q=news%20%26%20sport", 200, "search"},
        {"GET", "api.dev.orvo.example", "/api/v1/search?q=news+%26+sport", 200, "search"},
        {"GET", "api.dev.orvo.example", "/api/v1/program/9/photo", 200, "any photo"},
        {"GET", "api.dev.orvo.example", "/api/v1/program/5/photo", 200, "photo 5"},
        {"GET", "api.dev.orvo.example", "/api/v1/search?q=news", 404, ""},
        {"GET", "api.dev.orvo.example", "/api/v1/program/photo", 404, ""},
        {"GET", "api.dev.orvo.example", "/api/v1/items/", 404, ""},
        {"DELETE", "api.dev.orvo.example", "/api/v1/items", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method + " " + c.host + c.target);
        CurlResult result = client.https(c.method, c.host, c.target);
        ASSERT_EQ(result.code, CURLE_OK) << curl_easy_strerror(result.code);
        EXPECT_EQ(result.status, c.status);
        // The 404 rows have no marker to compare.
        if (c.status != 404) {
            EXPECT_EQ(which(result), c.which);
        }
    }
    // The plain HTTP port answers from the same fixtures.
    CurlResult plainHttp = client.http("GET", "upload.dev.orvo.example", "/api/v1/items?page=2");
    EXPECT_EQ(plainHttp.status, 200);
    EXPECT_EQ(which(plainHttp), "page 2");
}

TEST_F(DemoServiceTest, AnswersCarryStatusContentTypeHeadersAndBodyFiles) {
    CurlResult broken = client.https("GET", "api.dev.orvo.example", "/broken");
    EXPECT_EQ(broken.status, 500);
    // Names are asked for in lower case because the client stores them that way.
    EXPECT_EQ(broken.header("content-type"), "text/html");
    EXPECT_EQ(broken.header("x-demo"), "yes");
    EXPECT_EQ(broken.body, "<html>oops</html>");

    CurlResult lineup = client.https("GET", "api.dev.orvo.example", "/lineup");
    EXPECT_EQ(lineup.status, 200);
    EXPECT_EQ(lineup.header("content-type"), "application/json");
    // The two spaces before "status" and the newline at the end would be lost if the service
    // parsed the file and wrote it out again, so this shows that the bytes are sent as stored.
    EXPECT_EQ(lineup.body, R"({"data":{"lineups":[{"id":7,"title":"Served byte for byte"}]},)"
                           R"(  "status":{"code":0,"message_client":"","message_server":""}})"
                           "\n");
}

// JSON and text answers come compressed with brotli to a client that takes it (the service's own
// quality), gzip to one that takes only that, and as they are to one that asks for neither; the
// client reads the same body each time.
TEST_F(DemoServiceTest, AnswersComeCompressedAsTheClientAsks) {
    const std::string lineup = R"({"data":{"lineups":[{"id":7,"title":"Served byte for byte"}]},)"
                               R"(  "status":{"code":0,"message_client":"","message_server":""}})"
                               "\n";
    struct Case {
        const char* target;
        std::string acceptEncoding;
        std::string encoding;
        std::string body;
    } const table[] = {
        {"/lineup", "", "br", lineup},
        {"/lineup", "br", "br", lineup},
        {"/lineup", "gzip", "gzip", lineup},
        {"/lineup", "identity", "", lineup},
        {"/broken", "", "br", "<html>oops</html>"},
    };
    // libcurl decodes the body but leaves the Content-Encoding header as it came, so the header
    // tells what was sent and the body must equal the plain text. An empty encoding means the
    // header was missing, as in the "identity" row. The "br" rows need a libcurl built with
    // brotli.
    for (const Case& c : table) {
        SCOPED_TRACE(std::string(c.target) + " asking for \"" + c.acceptEncoding + '"');
        CurlResult answer = client.httpsDecoding("api.dev.orvo.example", c.target, c.acceptEncoding);
        ASSERT_EQ(answer.code, CURLE_OK);
        EXPECT_EQ(answer.header("content-encoding"), c.encoding);
        EXPECT_EQ(answer.body, c.body);
    }
}

TEST_F(DemoServiceTest, GraphQLFixturesMatchOperationNameAndVariables) {
    struct Case {
        std::string operationName, variables;
        long status;
        std::string which;
    };
    // Variables match like query items: the extra "length" in the second row does no harm, and the
    // nested filter counts too. Type "news" doesn't fit the video fixture, so the general one
    // answers. 2.5 must not be cut down to 2, and null variables still reach the general fixture.
    const Case cases[] = {
        {"Lineups", R"({"page":1})", 200, "any page"},
        {"Lineups", R"({"length":5,"filter":{"type":"video"},"page":2})", 200, "page 2 videos"},
        {"Lineups", R"({"page":2,"filter":{"type":"news"}})", 200, "any page"},
        {"Lineups", R"({"page":2.5,"filter":{"type":"video"}})", 200, "any page"},
        {"Lineups", "null", 200, "any page"},
        {"Channels", "{}", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operationName + " " + c.variables);
        CurlResult result = client.graphQL(c.operationName, c.variables);
        EXPECT_EQ(result.status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(which(result), c.which);
        }
    }
    // Taken before the next call: only the "Channels" row has been flagged so far, and the request
    // below adds a second one.
    auto unexpected = service_->unexpectedRequests();
    ASSERT_EQ(unexpected.size(), 1u);
    EXPECT_NE(
        client.graphQL("Channels", "{}").body.find("no fixture for POST /graphql (operationName Channels)"),
        std::string::npos);

    // Without "query" the body is no GraphQL call.
    CurlResult notGraphQL = client.https("POST", "api.dev.orvo.example", "/graphql",
                                         R"({"operationName":"Lineups","variables":{}})");
    EXPECT_EQ(notGraphQL.status, 404);
}

TEST_F(DemoServiceTest, ARequestNoFixtureExpectsGets404AndIsFlagged) {
    CurlResult result = client.https("GET", "api.dev.orvo.example", "/x");
    EXPECT_EQ(result.status, 404);
    EXPECT_EQ(result.header("content-type"), "application/json");
    EXPECT_EQ(
        result.body,
        R"({"status":{"code":404,"message_client":"Not found","message_server":"no fixture for GET /x"}})");
    // An expected request beside the flagged one, so that the checks below can tell the full log,
    // with two entries, from the unexpected ones, with one.
    client.https("GET", "api.dev.orvo.example", "/api/v1/items");

    auto unexpected = service_->unexpectedRequests();
    ASSERT_EQ(unexpected.size(), 1u);
    EXPECT_EQ(unexpected[0].path, "/x");
    auto all = service_->requests();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].unexpected);
    EXPECT_FALSE(all[1].unexpected);
}

TEST_F(DemoServiceTest, TheLogKeepsEachRequestAsSent) {
    // Taken around both requests as seconds since the epoch, so the logged time must use the same
    // clock and unit to fall in between.
    double before =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The answers are ignored here, as only the log matters. The target has an escaped space, an
    // escaped plus sign and a repeated name to show what the log keeps.
    client.https("POST", "api.dev.orvo.example", "/api/v1/pa%20th?token=a%2Bb&x=1&x=2", R"({"password":"p"})",
                 {"Authorization: stored-token", "X-Mixed-Case: Value", "Content-Type: application/json"});
    client.http("GET", "upload.dev.orvo.example", "/v1/upload_status?id=4");
    double after = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();

    auto log = service_->requests();
    ASSERT_EQ(log.size(), 2u);
    const RecordedRequest& post = log[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.host, "api.dev.orvo.example");
    EXPECT_EQ(post.path, "/api/v1/pa%20th");
    EXPECT_EQ(post.query, "token=a%2Bb&x=1&x=2");
    // Path and query stay as sent, and only the lookup decodes: "a%2Bb" gives "a+b", with the plus
    // sign not turned into a space.
    EXPECT_EQ(post.queryValue("token"), "a+b");
    EXPECT_EQ(post.queryItems.count("x"), 2u);
    EXPECT_EQ(post.header("authorization"), "stored-token");
    // header() finds a name whatever its case.
    EXPECT_EQ(post.header("X-MIXED-CASE"), "Value");
    EXPECT_EQ(post.headers.count("x-mixed-case"), 1u);
    // The log must hold only headers the client sent, so an entry for the peer's address would be
    // wrong in either spelling.
    EXPECT_EQ(post.headers.count("remote_addr"), 0u);
    EXPECT_EQ(post.headers.count("REMOTE_ADDR"), 0u);
    EXPECT_EQ(post.body, R"({"password":"p"})");
    EXPECT_TRUE(post.tls);
    EXPECT_GE(post.time, before);
    EXPECT_LE(post.time, after);

    const RecordedRequest& get = log[1];
    EXPECT_FALSE(get.tls);
    EXPECT_EQ(get.host, "upload.dev.orvo.example");
    // target() joins path and query again with the question mark between them.
    EXPECT_EQ(get.target(), "/v1/upload_status?id=4");
    EXPECT_EQ(get.body, "");
    // A header that wasn't sent gives an empty optional and not an empty text.
    EXPECT_FALSE(get.header("authorization"));

    service_->clearRequests();
    EXPECT_TRUE(service_->requests().empty());
    EXPECT_TRUE(service_->unexpectedRequests().empty());
}

TEST_F(DemoServiceTest, WaitingForRequestsSeesOnesFromOtherThreads) {
    // perform blocks, so the request goes out on a second thread while this one waits. This thread
    // leaves the client alone until the join.
    std::thread client_thread([this] { client.https("GET", "api.dev.orvo.example", "/api/v1/items"); });
    EXPECT_TRUE(service_->waitForRequests(1, 30));
    client_thread.join();
    // Just one request was sent, so the wait for a second has to run out, and it is kept short for
    // that reason.
    EXPECT_FALSE(service_->waitForRequests(2, 0.05));
    EXPECT_EQ(service_->requestCount(), 1u);
}

TEST_F(DemoServiceTest, ScriptedRoutesComeBeforeFixturesTheLatestFirst) {
    // The route names no query, so it also takes "?page=2", although a fixture made for that page
    // exists.
    service_->addRoute("GET", "/api/v1/items", Response::json({{"which", "scripted"}}));
    EXPECT_EQ(which(client.https("GET", "api.dev.orvo.example", "/api/v1/items?page=2")), "scripted");
    // Same method and path as the route above, which stays in place but is no longer reached. 401
    // becomes the HTTP status and 13 the code inside the body.
    service_->addRoute("GET", "/api/v1/items", Response::statusBlock(401, 13, "Sign in again", "expired"));
    CurlResult result = client.https("GET", "api.dev.orvo.example", "/api/v1/items");
    EXPECT_EQ(result.status, 401);
    EXPECT_EQ(result.body,
              R"({"status":{"code":13,"message_client":"Sign in again","message_server":"expired"}})");
    service_->addGraphQLRoute("Lineups", Response::json({{"data", {{"which", "scripted lineups"}}}}));
    // These variables would pick the "page 2 videos" fixture, but the scripted route is asked
    // first and looks only at the operation name.
    EXPECT_EQ(which(client.graphQL("Lineups", R"({"page":2,"filter":{"type":"video"}})")),
              "scripted lineups");

    // Only the scripted routes go; the fixtures stay loaded and answer again.
    service_->clearRoutes();
    EXPECT_EQ(which(client.https("GET", "api.dev.orvo.example", "/api/v1/items")), "plain");
    EXPECT_EQ(which(client.graphQL("Lineups", "{}")), "any page");
}

TEST_F(DemoServiceTest, HandlerRoutesScriptSequences) {
    int calls = 0;
    std::string seenToken;
    // The handler uses calls and seenToken by reference, so no request for this path may arrive
    // once the test has returned. The next SetUp removes the route.
    service_->addRoute("GET", "/api/v1/visitor", [&](const RecordedRequest& request) {
        seenToken = request.queryValue("device_id").value_or("");
        // The count goes up before it is compared: call 1 answers 500, calls 2 and 3 answer 200.
        // That gives the expected list and a final count of 3.
        return ++calls == 1 ? Response::text("<html>down</html>", 500, "text/html")
                            : Response::json({{"data", {{"access_token", "second"}}}});
    });
    const long expected[] = {500, 200, 200};
    for (long status : expected) {
        EXPECT_EQ(
            client.https("GET", "api.dev.orvo.example", "/api/v1/visitor?platform=ios&device_id=d-1").status,
            status);
    }
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(seenToken, "d-1");
}

TEST(DemoServiceSeeds, TheShippedFixturesLoadAndAnswerTheVisitorRequest) {
    DemoService::Options options; // the shipped fixtures
    options.stateDir = stateDir;
    DemoService service(options);
    auto error = service.start();
    ASSERT_FALSE(error) << *error;
    CurlResult result = DemoServiceClient(service).https("GET", "api.dev.orvo.example",
                                                         "/api/v1/visitor?platform=ios&device_id=abc");
    ASSERT_EQ(result.code, CURLE_OK) << curl_easy_strerror(result.code);
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, R"({"data":{"access_token":"visitor-demo-token"},)"
                           R"("status":{"code":0,"message_client":"","message_server":""}})");
    // Shows that a fixture gave the answer and the request was not flagged.
    EXPECT_TRUE(service.unexpectedRequests().empty());
}

TEST(DemoServiceStart, FailsWithAClearTextAndCanBeStartedAgain) {
    DemoService::Options options;
    options.stateDir = stateDir;
    options.fixturesDir = std::filesystem::path(ORVO_SOURCE_DIR) / "no-such-folder";
    // start() returns the error text, so a true value means failure. The text has to name the
    // folder so that the reader knows which path was wrong.
    auto error = DemoService(options).start();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("no-such-folder"), std::string::npos) << *error;

    options.fixturesDir.clear();
    DemoService service(options);
    ASSERT_FALSE(service.start());
    // A second start reports an error but must leave the running service usable, so that the stop
    // and restart below work on the same object.
    EXPECT_TRUE(service.start()); // already running
    service.stop();
    EXPECT_FALSE(service.isRunning());
    ASSERT_FALSE(service.start());
    EXPECT_GT(service.httpsPort(), 0);
    // No fixture covers "/", so a 404 is the right answer here. It shows that the restarted
    // service takes connections and that its certificate is still accepted.
    EXPECT_EQ(DemoServiceClient(service).https("GET", "localhost", "/").status, 404);
}

} // namespace
