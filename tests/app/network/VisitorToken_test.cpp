/*
 * Checks how fetchVisitorToken() asks for a visitor token, what it stores for good and bad
 * answers, and that later requests are signed with the result. fetch() turns the callback into a
 * return value by running the loop, and the tests then compare the outcome, the stored token and
 * the demo service's log.
 */
#include "Core/Network/VisitorToken.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include "ServiceTestFixture.hpp"

#include "demo_service/Response.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using demo_service::Response;
using testing::ProbeApi;

// The visitor request as the targets that carry one form it.
ProbeApi visitorRequest() {
    ProbeApi target;
    // The whole address, query included, goes into the base, so the route keeps its default value.
    target.base = restBaseV1() + "/visitor?platform=ios&device_id=" + deviceIdentifier();
    target.rule = AuthorizationRule::none;
    return target;
}

class VisitorTokenTest : public testing::ServiceTestFixture {
protected:
    // The result is empty when no answer came within the wait time, so a caller must check it
    // before reading the outcome.
    std::optional<ApiOutcome<VisitorModel>> fetch() {
        std::optional<ApiOutcome<VisitorModel>> outcome;
        fetchVisitorToken(provider_, visitorRequest(),
                          [&outcome](const ApiOutcome<VisitorModel>& result) { outcome = result; });
        loop().runUntil([&] { return outcome.has_value(); }, support::kWaitTimeoutSeconds);
        return outcome;
    }

    // Belongs to the fixture, so it stays alive while fetch() turns the loop and waits for the
    // answer.
    NetworkManager<ProbeApi> provider_;
};

TEST_F(VisitorTokenTest, TokenIsFetchedStoredAndSentAfterwards) {
    // The shipped fixture answers the visitor request.
    auto outcome = fetch();
    ASSERT_TRUE(outcome && outcome->isSuccess());
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "visitor-demo-token");
    EXPECT_FALSE(platform::UserDefaults::standard().object("token")) << "kept in the keychain only";

    demo().addRoute("GET", "/api/v1/genre", Response::statusBlock(200, 0, "", ""));
    ProbeApi genre;
    genre.route = "/genre";
    genre.rule = AuthorizationRule::token;
    send(genre);

    const auto requests = demo().requests();
    // One visitor request and one genre request: the fetch neither repeats itself nor runs again
    // for the signed request.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/api/v1/visitor");
    EXPECT_EQ(requests[0].queryValue("platform"), "ios");
    EXPECT_EQ(requests[0].queryValue("device_id"), deviceIdentifier());
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);
    // The header is the bare token, with no scheme word in front of it.
    EXPECT_EQ(requests[1].header("Authorization"), "visitor-demo-token");
}

// Whether a token is stored depends on the answer having the full shape, not on its status code:
// code 1 with "v-2" is a success and replaces "earlier". An empty token also counts and is stored
// as an empty string, which is not the same as having no entry.
TEST_F(VisitorTokenTest, WhatIsStoredForEachAnswer) {
    const struct {
        const char* label;
        Response answer;
        std::optional<std::string> stored; // the token afterwards; "earlier" was stored before
        bool success;
    } cases[] = {
        {"failing status code still stores",
         Response::jsonText(
             R"({"data":{"access_token":"v-2"},"status":{"code":1,"message_client":"x","message_server":""}})"),
         "v-2", true},
        {"empty token is stored as it is",
         Response::jsonText(
             R"({"data":{"access_token":""},"status":{"code":0,"message_client":"","message_server":""}})"),
         "", true},
        {"no access_token stores nothing",
         Response::jsonText(R"({"data":{},"status":{"code":0,"message_client":"","message_server":""}})"),
         "earlier", false},
        {"no data stores nothing", Response::statusBlock(200, 0, "", ""), "earlier", false},
        {"HTML error page stores nothing", Response::text("<html>502</html>", 502, "text/html"), "earlier",
         false},
    };
    for (const auto& c : cases) {
        // Written anew for each row, because a successful row before it has replaced the value.
        Defaults::set(DefaultsKeys::token, "earlier");
        // Removes the previous row's route, so that its answer cannot serve this row.
        demo().clearRoutes();
        demo().addRoute("GET", "/api/v1/visitor", c.answer);
        auto outcome = fetch();
        ASSERT_TRUE(outcome) << c.label;
        EXPECT_EQ(outcome->isSuccess(), c.success) << c.label;
        if (!c.success) {
            // An incomplete JSON answer and an HTML error page give the same message, so it does
            // not tell the causes apart.
            EXPECT_EQ(outcome->failure()->message, "Internal Error") << c.label;
        }
        EXPECT_EQ(Defaults::get(DefaultsKeys::token), c.stored) << c.label;
    }
}

TEST_F(VisitorTokenTest, VisitorRequestNeverCarriesAStoredToken) {
    // Both credentials are filled, so signing by any of the token rules would show up as a header.
    Defaults::set(DefaultsKeys::token, "user-token");
    Defaults::set(DefaultsKeys::loginNew, "user-token");
    fetch();
    ASSERT_EQ(demo().requestCount(), 1u);
    EXPECT_EQ(demo().requests().front().header("Authorization"), std::nullopt);
}

} // namespace
} // namespace orvo
