/*
 * Gives redateChannelSchedule a hand-built schedule and a chosen moment, then reads the rewritten
 * JSON body back. The day marked active must take the date of that moment in UTC+7, its neighbours
 * must move with it, and the live flags must follow the time. Answers that are not this schedule
 * must keep their body.
 */
#include "demo_service/ScheduleDates.hpp"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

using demo_service::RecordedRequest;
using demo_service::Response;

RecordedRequest scheduleRequest(const std::string& path) {
    RecordedRequest request;
    request.method = "GET";
    request.path = path;
    return request;
}

// Three days of two programmes each, the second day marked active, as a fixture names them.
Response fixedSchedule() {
    // All three days start with the same old date and with the first programme live, so other
    // values in the result prove a rewrite. The second programme runs past midnight.
    const std::string programmes = R"([{"id":1,"s":"13:00","e":"15:00","date":"2020-01-01","live":true},)"
                                   R"({"id":2,"s":"23:00","e":"01:00","date":"2020-01-01","live":false}])";
    std::string days;
    for (int day = 0; day < 3; ++day) {
        days += std::string(day ? "," : "") + R"({"date":"1","day":"x","active":)" +
                (day == 1 ? "true" : "false") + R"(,"epg":)" + programmes + "}";
    }
    return Response::jsonText(R"({"data":[)" + days + R"(],"meta":null})");
}

// Friday 18 December 2026 at `hour`:`minute` in the service's zone (UTC+7).
std::int64_t fridayAt(int hour, int minute) {
    // 00:00 UTC is 07:00 in the zone, hence hour - 7. So 14:30 gives 1797552000 + 25200 + 1800 =
    // 1797579000, which is 07:30 UTC.
    return 1797552000 + (hour - 7) * 3600 + minute * 60; // 2026-12-18 00:00 UTC
}

TEST(ScheduleDates, TheActiveDayBecomesTodayAndTheProgrammeOnAirIsLive) {
    struct Case {
        const char* name;
        std::int64_t now;
        bool firstLive, secondLive;
        const char* today;
        const char* dayName;
    };
    // At 23:30 the second programme is on air although its end, 01:00, reads as earlier than its
    // start. The third case is 17:01 UTC, which is 00:01 on Saturday in the zone: today is the
    // 19th while UTC is still on the 18th, and today's 23:00 programme has not begun.
    const Case cases[] = {
        {"afternoon", fridayAt(14, 30), true, false, "18", "Jum"},
        {"before midnight", fridayAt(23, 30), false, true, "18", "Jum"},
        {"after 17:00 UTC is the next day", fridayAt(7, 0) + 17 * 3600 + 60, false, false, "19", "Sab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto response = fixedSchedule();
        demo_service::redateChannelSchedule(scheduleRequest("/api/v2/epg"), response, c.now);
        const auto body = boost::json::parse(response.body);
        const auto& days = body.at("data").as_array();
        ASSERT_EQ(days.size(), 3u);
        const auto& today = days[1].as_object();
        EXPECT_EQ(today.at("date").as_string(), c.today);
        EXPECT_EQ(today.at("day").as_string(), c.dayName);
        EXPECT_TRUE(today.at("active").as_bool());
        EXPECT_FALSE(days[0].at("active").as_bool());
        EXPECT_FALSE(days[2].at("active").as_bool());
        const auto& programmes = today.at("epg").as_array();
        // In the 23:30 case both flags must flip from the fixture's values, so leaving them alone
        // fails.
        EXPECT_EQ(programmes[0].at("live").as_bool(), c.firstLive);
        EXPECT_EQ(programmes[1].at("live").as_bool(), c.secondLive);
        // The other days are never on air.
        EXPECT_FALSE(days[0].at("epg").as_array()[0].at("live").as_bool());
        EXPECT_FALSE(days[2].at("epg").as_array()[0].at("live").as_bool());
    }
}

TEST(ScheduleDates, TheDaysAroundTodayKeepTheirDistance) {
    auto response = fixedSchedule();
    demo_service::redateChannelSchedule(scheduleRequest("/api/v2/epg"), response, fridayAt(10, 0));
    const auto body = boost::json::parse(response.body);
    const auto& days = body.at("data").as_array();
    // A day's date is the bare day of the month, while a programme's is the full year-month-day.
    EXPECT_EQ(days[0].at("date").as_string(), "17");
    EXPECT_EQ(days[0].at("day").as_string(), "Kam");
    EXPECT_EQ(days[0].at("epg").as_array()[0].at("date").as_string(), "2026-12-17");
    EXPECT_EQ(days[1].at("epg").as_array()[1].at("date").as_string(), "2026-12-18");
    EXPECT_EQ(days[2].at("date").as_string(), "19");
    EXPECT_EQ(days[2].at("epg").as_array()[0].at("date").as_string(), "2026-12-19");
}

TEST(ScheduleDates, OtherAnswersAreLeftAsTheyAre) {
    const struct {
        const char* name;
        RecordedRequest request;
        Response response;
    } cases[] = {
        {"another path", scheduleRequest("/api/v1/epg"), fixedSchedule()},
        {"not a schedule", scheduleRequest("/api/v2/epg"), Response::jsonText(R"({"data":{"id":1}})")},
        {"not JSON", scheduleRequest("/api/v2/epg"), Response::text("<html/>", 200, "text/html")},
        {"an error", scheduleRequest("/api/v2/epg"), Response::statusBlock(500, 1, "x", "y")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Redating writes into its argument, so it gets a copy and the table's original stays to
        // compare with.
        Response response = c.response;
        demo_service::redateChannelSchedule(c.request, response, fridayAt(12, 0));
        EXPECT_EQ(response.body, c.response.body);
    }
}

} // namespace
