/*
 * Fetches queries through GraphQLNetwork against the fixture's demo server, then reads the
 * requests that server recorded to check the host, the key, the token header and the cache. Some
 * tests build their own holder, with a token source they control; others go through the shared
 * holder, whose token comes from Defaults. A request count that stays the same after a fetch is
 * the sign that the cache answered. The recorded list grows until clearRequests, so a test that
 * counts again has to clear it or carry the earlier total.
 */
#include "FetchHelpers.hpp"

#include "GraphQL/Operations/HomePageBannersQuery.hpp"
#include "GraphQL/Operations/HomePageLineupsQuery.hpp"
#include "GraphQL/Operations/TypeLandscapeMiniQuery.hpp"
#include "GraphQL/Operations/TypeSquareQuery.hpp"

#include "App/Session/SessionService.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "demo_service/Response.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

namespace {

using orvo::GraphQLNetwork;
using namespace orvo::graphql;
using graphql_test::fetch;

constexpr const char* kDevelopmentKey = "Lm8RqT3wZk6NvB1xPc9HdY4sFg2JeA7u";

class GraphQLNetworkTest : public support::AppServiceFixture {
protected:
    // The callback keeps the pointer, not the value, so a test can change its token after the
    // holder is built and the next call of the callback sees it. The pointed-to optional must
    // therefore outlive the holder. With null the callback returns an empty optional, meaning no
    // token.
    GraphQLNetwork network(std::optional<std::string>* token = nullptr) {
        return GraphQLNetwork(platform::Bundle::main(),
                              [token] { return token != nullptr ? *token : std::optional<std::string>(); });
    }
};

TEST_F(GraphQLNetworkTest, EachEnvironmentHasItsHostAndApiKey) {
    struct Case {
        const char* identifier;
        const char* host;
        const char* key;
    };
    // The third identifier contains both rc-orvo and dev-orvo and gets the development host, so
    // dev-orvo wins. The fourth has the marker in capitals, which does not match, and falls to the
    // host without an environment part.
    const Case cases[] = {
        {"tv.orvo.app.dev-orvo", "graphql.dev.orvo.example", kDevelopmentKey},
        {"tv.orvo.app.rc-orvo.beta", "graphql.staging.orvo.example", "Qz5pRw2MkX8tNc4VbL7yHd1GsF9jTe3A"},
        {"tv.orvo.app.rc-orvo.dev-orvo", "graphql.dev.orvo.example", kDevelopmentKey},
        {"tv.orvo.app.DEV-ORVO", "graphql.orvo.example", "Hk3nWq8ZrT1vLm6YpC4xBd9FsJ2eGa7N"},
    };
    for (const auto& c : cases) {
        const platform::Bundle bundle = useBundle(c.identifier);
        EXPECT_EQ(GraphQLNetwork::endpointURL(bundle),
                  std::string("https://") + c.host + "/graphql?apikey=" + c.key);

        // Requests of the previous case are still recorded; without this the size check below
        // would see two on the second pass.
        demo().clearRequests();
        GraphQLNetwork holder(bundle, {});
        ASSERT_TRUE(fetch(holder, HomePageBannersQuery())->isSuccess()) << c.identifier;
        const auto requests = demo().requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_TRUE(requests[0].tls);
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].hostName(), c.host);
        EXPECT_EQ(requests[0].path, "/graphql");
        EXPECT_EQ(requests[0].queryValue("apikey"), c.key);
    }
}

TEST_F(GraphQLNetworkTest, TheTokenHeaderIsAlwaysSentAndEmptyWithoutAToken) {
    std::optional<std::string> token;
    GraphQLNetwork holder = network(&token);
    fetch(holder, HomePageBannersQuery());
    // Changes what the holder's callback returns. The query is the same as before, so a second
    // recorded request shows that the first answer was not reused.
    token = "user-token";
    fetch(holder, HomePageBannersQuery());
    const auto requests = demo().requests();
    ASSERT_EQ(requests.size(), 2u) << "a new token empties the cache";
    // The empty header is sent (see the client's tests); the demo server drops empty headers.
    EXPECT_EQ(requests[0].header("x_api_token").value_or(""), "");
    EXPECT_EQ(requests[1].header("x_api_token"), "user-token");
}

TEST_F(GraphQLNetworkTest, TheSameQueryAndVariablesAreAnsweredFromTheCache) {
    GraphQLNetwork holder = network();
    const auto first = graphql_test::fetchData(holder, HomePageLineupsQuery(1, 5));
    const auto again = fetch(holder, HomePageLineupsQuery(1, 5));
    EXPECT_EQ(demo().requestCount(), 1u);
    EXPECT_EQ(again->result()->source, kits::graphql::ResultSource::cache);
    EXPECT_EQ(again->result()->data->resultMap(), first.resultMap());

    fetch(holder, HomePageLineupsQuery(2, 5));
    EXPECT_EQ(demo().requestCount(), 2u);
}

TEST_F(GraphQLNetworkTest, TheSharedHolderReadsTheStoredTokenAtEveryRequest) {
    GraphQLNetwork& shared = GraphQLNetwork::shared();
    EXPECT_EQ(&shared, &GraphQLNetwork::shared());

    fetch(shared, HomePageBannersQuery());
    // The stored default is all that changes between the three fetches on this one holder, so the
    // headers below read empty, signed-in and empty again.
    orvo::Defaults::set(orvo::DefaultsKeys::token, "signed-in");
    fetch(shared, HomePageBannersQuery());
    orvo::Defaults::remove(orvo::DefaultsKeys::token);
    fetch(shared, HomePageBannersQuery());

    const auto requests = demo().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].header("x_api_token").value_or(""), "");
    EXPECT_EQ(requests[1].header("x_api_token"), "signed-in");
    EXPECT_EQ(requests[2].header("x_api_token").value_or(""), "");
}

TEST_F(GraphQLNetworkTest, SigningOutEmptiesTheCacheEvenUnderTheSameHeaders) {
    orvo::Defaults::set(orvo::DefaultsKeys::token, "same-token");
    GraphQLNetwork& shared = GraphQLNetwork::shared();
    fetch(shared, HomePageLineupsQuery(1, 5));
    fetch(shared, HomePageLineupsQuery(1, 5));
    ASSERT_EQ(demo().requestCount(), 1u) << "answered from the cache";

    // A sign-out whose reply hands back the very same token: only the sign-out empties the cache.
    demo().addRoute(
        "POST", "/api/v1/logout",
        demo_service::Response::jsonText(R"({"status":{"code":0,"message_client":"","message_server":""},)"
                                         R"("data":{"access_token":"same-token"}})"));
    bool done = false;
    // Sign-out reports back through the callback, so the loop has to run until done is set; the
    // timeout turns a missing reply into a failure here.
    orvo::SessionService::signOut(orvo::SignOutPath::accountTab, [&] { done = true; });
    ASSERT_TRUE(loop().runUntil([&] { return done; }, support::kWaitTimeoutSeconds));
    // Drops the lineup and logout requests, so the 1 expected below is the new fetch alone.
    demo().clearRequests();
    const auto after = fetch(shared, HomePageLineupsQuery(1, 5));
    EXPECT_EQ(demo().requestCount(), 1u);
    EXPECT_EQ(after->result()->source, kits::graphql::ResultSource::server);
}

TEST_F(GraphQLNetworkTest, TheRequestLogNeverShowsTheApiKey) {
    GraphQLNetwork holder = network();
    ::testing::internal::CaptureStderr();
    fetch(holder, HomePageBannersQuery());
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Finding the host first proves that the request was logged; an empty log would pass the key
    // check too.
    EXPECT_NE(log.find("graphql.dev.orvo.example"), std::string::npos) << log;
    EXPECT_EQ(log.find(kDevelopmentKey), std::string::npos) << log;
}

TEST_F(GraphQLNetworkTest, AnswersWithErrorsAndNoDataAreSuccessesWithoutData) {
    GraphQLNetwork holder = network();
    const auto outcome = fetch(holder, TypeSquareQuery(1, 9002));
    ASSERT_TRUE(outcome && outcome->isSuccess());
    // A reply with errors counts as a success at the fetch level: the caller has to look at data
    // and errors itself.
    EXPECT_FALSE(outcome->result()->data);
    ASSERT_TRUE(outcome->result()->errors);
    EXPECT_EQ(outcome->result()->errors->at(0).message, "Lineup 9002 does not exist");
}

TEST_F(GraphQLNetworkTest, AnObjectWithoutTypenameFailsTheFetch) {
    GraphQLNetwork holder = network();
    const auto outcome = fetch(holder, TypeLandscapeMiniQuery(1, 9003));
    ASSERT_TRUE(outcome && outcome->error());
    EXPECT_EQ(outcome->error()->kind, kits::graphql::Error::Kind::decode);
    EXPECT_EQ(outcome->error()->detail,
              "lineup_contents.data[0].content_type_detail.__typename: missing __typename");
}

} // namespace
