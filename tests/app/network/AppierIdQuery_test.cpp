/*
 * Checks how the device identifier travels as the `appierid` query item. The first test sends
 * targets through the fixture to the demo service, then compares the query that arrived with the
 * text printed to stderr for that request. The second sends nothing: it calls withAppierId on
 * hand-built endpoints and compares the joined address. Both take the expected id from
 * deviceIdentifier(), so neither depends on a fixed value.
 */
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/AppierIdQuery.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/ItemCatchUpTVApi.hpp"
#include "Core/Network/LiveQuizApi.hpp"
#include "Core/Network/LiveTVApi.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include "ServiceTestFixture.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvo {
namespace {

using testing::ServiceTestFixture;

class AppierIdQueryTest : public ServiceTestFixture {
protected:
    // What the request log printed while `target` was sent and answered.
    template <class Target> std::string logOf(const Target& target) {
        ::testing::internal::CaptureStderr();
        // The capture has to open before the request goes out and close after it, and gtest allows
        // one stderr capture at a time, so a call returns the text of its own request alone.
        send(target);
        return ::testing::internal::GetCapturedStderr();
    }
};

// Every request that carries the device id sends it as it is and no log line shows it: the
// schedules, the live-event lists and links, the programme items, the quiz link and a video's play.
TEST_F(AppierIdQueryTest, TheDeviceIdIsSentAndNeverLogged) {
    const struct {
        const char* label;
        const char* path;
        // Kept as a callable so that building the table sends nothing; the request leaves when the
        // loop calls it, after the route is in place.
        std::function<std::string()> log;
    } cases[] = {
        {"home schedule", "/api/v1/epg",
         [this] {
             return logOf(HomeApi{HomeApi::schedule{"2024-05-01", "orvo"}});
         }},
        {"catch-up schedule", "/api/v1/epg",
         [this] {
             return logOf(ItemCatchUpTVApi{ItemCatchUpTVApi::schedule{"2024-05-01", "orvo"}});
         }},
        {"catch-up link", "/api/v1/epg/7",
         [this] { return logOf(ItemCatchUpTVApi{ItemCatchUpTVApi::getLink{7}}); }},
        {"live schedule", "/api/v2/epg", [this] { return logOf(LiveTVApi{LiveTVApi::newSchedule{"orvo"}}); }},
        {"live link", "/api/v1/live-event/3/url",
         [this] { return logOf(LiveTVApi{LiveTVApi::getTvLink{3}}); }},
        {"live events", "/api/v1/now-playing-event",
         [this] {
             return logOf(ApiConstant{ApiConstant::listLiveEvent{1, 10}});
         }},
        {"missed events", "/api/v1/past-event",
         [this] {
             return logOf(ApiConstant{ApiConstant::listMissedEvent{1, 10}});
         }},
        {"episode", "/api/v1/episode/101",
         [this] { return logOf(ApiConstant{ApiConstant::getEpisode{101}}); }},
        {"quiz link", "/api/v1/live-quiz/5/url",
         [this] { return logOf(LiveQuizApi{LiveQuizApi::urlLiveQuiz{5}}); }},
        {"video play", "/ugc-vote/api/v1/play",
         [this] { return logOf(ApiConstant{ApiConstant::UGCPlayVideo{88}}); }},
    };
    const std::string& device = deviceIdentifier();
    // An empty id would be found in any log, and a very short one could turn up by chance, so the
    // last check below needs an id of some length.
    ASSERT_GE(device.size(), 6u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // With earlier requests forgotten, the count of 1 and front() below speak of this row's
        // request.
        demo().clearRequests();
        demo().addRoute("GET", c.path, demo_service::Response::statusBlock(200, 0, "", ""));
        const std::string log = c.log();
        ASSERT_EQ(demo().requestCount(), 1u);
        EXPECT_EQ(demo().requests().front().queryValue("appierid"), device);
        // The mask must be present as well as the id absent: a log that printed no address would
        // pass the second check alone.
        EXPECT_NE(log.find("appierid=***"), std::string::npos) << log;
        EXPECT_EQ(log.find(device), std::string::npos) << log;
    }
}

// The id goes only to the service's own origins over HTTPS; a base that is no address stays as it
// is, to be refused when sent.
TEST_F(AppierIdQueryTest, TheDeviceIdGoesOnlyToTheServicesOwnOrigins) {
    const std::string device = "appierid=" + deviceIdentifier();
    const struct {
        const char* base;
        const char* path;
        // Expected text of baseURL and path joined, so the test does not fix which of the two
        // holds the slash or the query. With no query yet the id follows `?`; after `?channel=a`
        // it follows `&`. Another port, plain http or a foreign host leaves the address without
        // it.
        std::string address;
    } cases[] = {
        {"https://api.dev.orvo.example/api/v1", "episode/1",
         "https://api.dev.orvo.example/api/v1/episode/1?" + device},
        {"https://api.dev.orvo.example/epg?channel=a", "",
         "https://api.dev.orvo.example/epg?channel=a&" + device},
        {"https://api.dev.orvo.example:8443/api/v1", "x", "https://api.dev.orvo.example:8443/api/v1/x"},
        {"http://api.dev.orvo.example/api/v1", "x", "http://api.dev.orvo.example/api/v1/x"},
        {"https://ads.example/tag", "", "https://ads.example/tag"},
        {"", "episode/1", "episode/1"},
    };
    for (const auto& c : cases) {
        const ApiEndpoint endpoint = withAppierId(ApiEndpoint::get(c.base, c.path, AuthorizationRule::token));
        EXPECT_EQ(endpoint.baseURL + endpoint.path, c.address) << c.base;
    }
}

} // namespace
} // namespace orvo
