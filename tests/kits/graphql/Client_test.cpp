/*
 * Checks a GraphQL client from fetch to handler, with a demo HTTP service giving the answers. A
 * handler runs only once the fixture's loop is run, so fetchAndWait starts a fetch, runs the loop
 * and hands back the outcome for the test to inspect. The clients of a test share the fixture's
 * token, read through a header callback, and its recorder, which sees requests as they leave.
 * Tests change the token or repeat a query, then use the request count and the result's source to
 * tell a server answer from a cached one.
 */
#include "SampleTypes.hpp"

#include "kits/graphql/Client.hpp"
#include "kits/http/BodyLimit.hpp"
#include "kits/http/Plugin.hpp"

#include "support/DemoServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kits::graphql;
using sample::ShelfData;
using sample::ShelfQuery;

// The query string belongs to the endpoint and must reach the server unchanged; the first test
// compares it with the request target, so the two have to be edited together.
constexpr const char* kEndpoint = "https://graphql.dev.orvo.example/graphql?apikey=sample-key";

// The label is pasted into the JSON text as it is, so it must hold nothing that needs escaping: a
// quote in it would end the string early and make the parse throw.
demo_service::Response shelfAnswer(const std::string& label) {
    return demo_service::Response::json(
        boost::json::parse(R"({"data": {"shelf": {"__typename": "Shelf", "items": [
        {"__typename": "Item", "id": 1, "label": ")" +
                           label + R"("}]}}})"));
}

// Keeps every request the HTTP layer is asked to send.
class RecordingPlugin final : public kits::http::Plugin {
public:
    void willSend(const kits::http::Request& request, const kits::http::Target&) override {
        // Stores a copy in sending order, so sent[1] is the second request of a test.
        sent.push_back(request);
    }
    void didReceive(const kits::http::Result&, const kits::http::Target&) override {}
    std::vector<kits::http::Request> sent;
};

class ClientTest : public support::DemoServiceFixture {
protected:
    // Without a second argument the cap is the one a default Configuration has, so only the test
    // about the cap depends on a particular number.
    Client makeClient(std::string endpoint = kEndpoint,
                      std::uint64_t maxAnswerBytes = Client::Configuration{}.maxAnswerBytes) {
        Client::Configuration configuration;
        configuration.endpointURL = std::move(endpoint);
        configuration.maxAnswerBytes = maxAnswerBytes;
        // Captures the fixture and reads the token when called, not when the client is built. That
        // lets a test change the token between two fetches of one client.
        configuration.headers = [this] { return kits::http::Headers{{"x_api_token", token}}; };
        configuration.transport = kits::http::TransportSettings::fromBundle(platform::Bundle::main());
        // The recorder is shared, so clients made in the same test add to the same list.
        configuration.plugins = {recorder};
        return Client(std::move(configuration));
    }

    // Compares names exactly, case included. An empty value comes back as an empty string and a
    // missing header as nullopt, which lets a test tell a header sent empty from one not sent.
    static std::optional<std::string> sentHeader(const kits::http::Request& request,
                                                 const std::string& name) {
        for (const auto& [key, value] : request.headers) {
            if (key == name) {
                return value;
            }
        }
        return std::nullopt;
    }

    // Fetches and runs the loop until the handler has run; the outcome it got.
    std::optional<FetchResult<ShelfData>> fetchAndWait(Client& client, const ShelfQuery& query) {
        std::optional<FetchResult<ShelfData>> outcome;
        // Counts calls instead of setting a flag, so that a second call of the handler is noticed
        // as well.
        int calls = 0;
        client.fetch(query, [&](const FetchResult<ShelfData>& result) {
            ++calls;
            outcome = result;
        });
        // EXPECT is needed here because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one. After a timeout the caller gets an empty
        // outcome.
        EXPECT_TRUE(loop().runUntil([&] { return calls > 0; }, support::kWaitTimeoutSeconds));
        loop().advance(0); // runs anything queued behind it
        EXPECT_EQ(calls, 1);
        return outcome;
    }

    // A failed fetch and a success without data both give nullopt. Past that check the shelf, its
    // items and the first item are dereferenced directly, so the answer must hold at least one
    // item that is not null.
    std::optional<std::string> labelOf(const std::optional<FetchResult<ShelfData>>& outcome) {
        if (!outcome || !outcome->isSuccess() || !outcome->result()->data) {
            return std::nullopt;
        }
        return (*outcome->result()->data->shelf()->items())[0]->label();
    }

    // The body as the whole object serialised at once: what each request must carry byte for byte.
    static std::string expectedBody(const ShelfQuery& query, boost::json::value variables) {
        // A Boost.JSON object keeps its members in insertion order, so the order written here is
        // part of the expected bytes.
        return boost::json::serialize(boost::json::object{
            {"query", query.queryDocument()},
            {"operationName", query.operationName()},
            {"variables", std::move(variables)},
        });
    }

    // Changing this affects requests whose headers are built afterwards.
    std::string token = "token-a";
    std::shared_ptr<RecordingPlugin> recorder = std::make_shared<RecordingPlugin>();
};

TEST_F(ClientTest, PostsTheDocumentNameAndVariablesWithTheHeaders) {
    demo().addGraphQLRoute("Shelf", shelfAnswer("One"));
    Client client = makeClient();
    ASSERT_TRUE(labelOf(fetchAndWait(client, ShelfQuery(2))));
    // Cleared between the fetches, so the first request carries token-a and the second an empty
    // value. The second fetch also leaves out the page, which makes requests[1] the case for both
    // absent values.
    token.clear();
    ASSERT_TRUE(labelOf(fetchAndWait(client, ShelfQuery())));

    const auto requests = demo().requests();
    ASSERT_EQ(requests.size(), 2u);
    const auto& first = requests[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.hostName(), "graphql.dev.orvo.example");
    EXPECT_EQ(first.target(), "/graphql?apikey=sample-key");
    EXPECT_EQ(first.header("x_api_token"), "token-a");
    EXPECT_EQ(first.header("content-type"), "application/json");
    const auto body = boost::json::parse(first.body).as_object();
    EXPECT_EQ(body.at("query").as_string(), ShelfQuery().queryDocument());
    EXPECT_EQ(body.at("operationName").as_string(), "Shelf");
    // The variables are serialised again before comparing, so this checks the number 2 and the
    // lack of other variables; the exact bytes of the body are compared further down.
    EXPECT_EQ(boost::json::serialize(body.at("variables")), R"({"page":2})");

    // No token: the header is still sent, empty (the demo server drops empty headers, so this is
    // checked where the request is handed to the HTTP layer); an absent variable goes out as null.
    ASSERT_EQ(recorder->sent.size(), 2u);
    EXPECT_EQ(sentHeader(recorder->sent[1], "x_api_token"), "");
    EXPECT_EQ(boost::json::serialize(boost::json::parse(requests[1].body).at("variables")),
              R"({"page":null})");

    // The document's text is serialised once and reused: the bytes are those of the whole object.
    EXPECT_EQ(first.body, expectedBody(ShelfQuery(2), boost::json::object{{"page", 2}}));
    EXPECT_EQ(requests[1].body, expectedBody(ShelfQuery(), boost::json::object{{"page", nullptr}}));
}

TEST_F(ClientTest, TheSameQueryAndVariablesAreAnsweredFromTheCacheOnTheMainQueue) {
    demo().addGraphQLRoute("Shelf", shelfAnswer("One"));
    Client client = makeClient();
    const auto first = fetchAndWait(client, ShelfQuery(1));
    ASSERT_EQ(first->result()->source, ResultSource::server);

    bool called = false;
    std::optional<FetchResult<ShelfData>> cached;
    // Calls fetch directly because fetchAndWait would already have run the loop, and the check
    // that the handler has not been called yet must come before that.
    client.fetch(ShelfQuery(1), [&](const FetchResult<ShelfData>& result) {
        called = true;
        cached = result;
    });
    EXPECT_FALSE(called) << "the handler runs later, from the main queue";
    loop().runUntil([&] { return called; }, support::kWaitTimeoutSeconds);
    ASSERT_TRUE(cached && cached->isSuccess());
    EXPECT_EQ(cached->result()->source, ResultSource::cache);
    EXPECT_EQ(cached->result()->data->resultMap(), first->result()->data->resultMap());
    // Still one request after two fetches: the second was answered without asking the server.
    EXPECT_EQ(demo().requestCount(), 1u);

    fetchAndWait(client, ShelfQuery(2));
    EXPECT_EQ(demo().requestCount(), 2u) << "another page is another request";
}

// The route puts the request's token into the label, so the label shows which token an answer was
// made for. Had the cached page survived the change, the second fetch would read token-a and the
// count would stay at 1.
TEST_F(ClientTest, AnotherTokenEmptiesTheCache) {
    demo().addGraphQLRoute("Shelf", [](const demo_service::RecordedRequest& request) {
        return shelfAnswer(request.header("x_api_token").value_or("none"));
    });
    Client client = makeClient();
    EXPECT_EQ(labelOf(fetchAndWait(client, ShelfQuery(1))), "token-a");
    token = "token-b";
    EXPECT_EQ(labelOf(fetchAndWait(client, ShelfQuery(1))), "token-b");
    EXPECT_EQ(demo().requestCount(), 2u);
}

TEST_F(ClientTest, AnAnswerToARequestSentUnderAnotherTokenIsNotKept) {
    demo().addGraphQLRoute("Shelf", [](const demo_service::RecordedRequest& request) {
        return shelfAnswer(request.header("x_api_token").value_or("none"));
    });
    Client client = makeClient();
    int answers = 0;
    client.fetch(ShelfQuery(1), [&](const FetchResult<ShelfData>&) { ++answers; });
    // The token changes while the first fetch is still waiting for the loop, so two requests for
    // the same page are under way with different tokens.
    token = "token-b";
    client.fetch(ShelfQuery(1), [&](const FetchResult<ShelfData>&) { ++answers; });
    // Both handlers must run: the answer to the older request is still delivered, it is just not
    // kept.
    ASSERT_TRUE(loop().runUntil([&] { return answers == 2; }, support::kWaitTimeoutSeconds));

    const auto cached = fetchAndWait(client, ShelfQuery(1));
    EXPECT_EQ(cached->result()->source, ResultSource::cache);
    // A cached token-a here would mean that the older request's answer had been stored for the new
    // token.
    EXPECT_EQ(labelOf(cached), "token-b");
}

TEST_F(ClientTest, FailuresAreErrorValues) {
    struct Case {
        const char* name;
        demo_service::Response response;
        Error::Kind kind;
        // Compared for the decode cases only; the status case checks the code and the description
        // instead.
        const char* detail;
    };
    const Case cases[] = {
        {"status", demo_service::Response::json(boost::json::parse(R"({"data": null})"), 500),
         Error::Kind::status, ""},
        {"not JSON", demo_service::Response::text("<html>busy</html>", 200, "text/html"), Error::Kind::decode,
         "the body is not a JSON object"},
        {"data not an object", demo_service::Response::jsonText(R"({"data": [1]})"), Error::Kind::decode,
         "\"data\" is not an object"},
        {"no __typename", demo_service::Response::jsonText(R"({"data": {"shelf": {"items": []}}})"),
         Error::Kind::decode, "shelf.__typename: missing __typename"},
    };
    // One client and one query serve all the cases, so anything kept from one failure would show
    // up as a wrong outcome in the next.
    Client client = makeClient();
    for (const auto& c : cases) {
        // Removes the previous case's route before the next answer is registered for the same
        // operation.
        demo().clearRoutes();
        demo().addGraphQLRoute("Shelf", c.response);
        const auto outcome = fetchAndWait(client, ShelfQuery(1));
        ASSERT_TRUE(outcome && outcome->error()) << c.name;
        EXPECT_EQ(outcome->error()->kind, c.kind) << c.name;
        if (c.kind == Error::Kind::status) {
            EXPECT_EQ(outcome->error()->statusCode, 500);
            EXPECT_EQ(outcome->error()->localizedDescription, "The server answered with status 500.");
        } else {
            EXPECT_EQ(outcome->error()->detail, c.detail) << c.name;
        }
    }
    // Nothing of the failures was kept.
    demo().clearRoutes();
    demo().addGraphQLRoute("Shelf", shelfAnswer("One"));
    EXPECT_EQ(fetchAndWait(client, ShelfQuery(1))->result()->source, ResultSource::server);
}

// The cap holds while the answer arrives: one byte over it fails the fetch with the HTTP kit's text.
TEST_F(ClientTest, AnAnswerOverTheCapIsANetworkError) {
    const auto answer = shelfAnswer("One");
    demo().addGraphQLRoute("Shelf", answer);
    // The cap is inclusive: an answer of exactly that many bytes still succeeds.
    Client atTheCap = makeClient(kEndpoint, answer.body.size());
    EXPECT_TRUE(fetchAndWait(atTheCap, ShelfQuery(1))->isSuccess());
    // A new client is made because the cap is set through the configuration, and because the first
    // client could answer this page from its cache.
    Client belowIt = makeClient(kEndpoint, answer.body.size() - 1);
    const auto outcome = fetchAndWait(belowIt, ShelfQuery(1));
    ASSERT_TRUE(outcome && outcome->error());
    EXPECT_EQ(outcome->error()->kind, Error::Kind::network);
    EXPECT_EQ(outcome->error()->localizedDescription, kits::http::BodyLimit::tooLargeDescription);
}

// A null data member reads as no data, yet the fetch counts as a success and carries the errors.
// The empty error object is not dropped: it becomes an error with an empty message, so the list
// keeps both entries.
TEST_F(ClientTest, GraphQLErrorsWithoutDataAreASuccessWithoutData) {
    demo().addGraphQLRoute("Shelf", demo_service::Response::jsonText(
                                        R"({"data": null, "errors": [{"message": "Shelf not found"}, {}]})"));
    Client client = makeClient();
    const auto outcome = fetchAndWait(client, ShelfQuery(1));
    ASSERT_TRUE(outcome->isSuccess());
    EXPECT_FALSE(outcome->result()->data);
    ASSERT_TRUE(outcome->result()->errors);
    EXPECT_EQ(*outcome->result()->errors, (std::vector<GraphQLError>{{"Shelf not found"}, {""}}));
}

TEST_F(ClientTest, AnUnreachableEndpointIsANetworkError) {
    Client client = makeClient("https://127.0.0.1:1/graphql");
    const auto outcome = fetchAndWait(client, ShelfQuery(1));
    ASSERT_TRUE(outcome && outcome->error());
    EXPECT_EQ(outcome->error()->kind, Error::Kind::network);
    // The wording is left open; it only has to be there.
    EXPECT_FALSE(outcome->error()->localizedDescription.empty());
}

TEST_F(ClientTest, ACancelledFetchNeverCallsItsHandler) {
    demo().addGraphQLRoute("Shelf", shelfAnswer("One"));
    Client client = makeClient();
    // Fills the cache first, so the fetch that is cancelled below is one whose answer needs no
    // server and is only waiting for the loop.
    fetchAndWait(client, ShelfQuery(1));
    bool called = false;
    FetchHandle handle = client.fetch(ShelfQuery(1), [&](const FetchResult<ShelfData>&) { called = true; });
    handle.cancel();
    // Runs what is already queued; without this the handler could not have run anyway and the
    // check would prove nothing.
    loop().advance(0);
    EXPECT_FALSE(called);
}

} // namespace
