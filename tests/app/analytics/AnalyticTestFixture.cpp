/*
 * Gives the analytics tests a controlled environment, readers for the recorded service calls and a
 * checker for tables of events. SetUp fixes the sandbox, bundle, clock and time zone, so that ids
 * and times in an event are predictable. checkFamily calls checkCall twice per row; that turns the
 * key patterns into expected values, clears the logs, makes the call and compares the single event
 * recorded. The logs are shared by the whole process, which is why they must be cleared before
 * each call that is measured.
 */
#include "AnalyticTestFixture.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

namespace analytics_test {

namespace {

// A value that is not text fails the test but is kept as an empty string, so the remaining
// parameters are still converted.
Parameters textParameters(const platform::ServiceParameters& parameters) {
    Parameters text;
    for (const auto& [key, value] : parameters) {
        const auto* string = std::get_if<std::string>(&value);
        EXPECT_NE(string, nullptr) << "value of " << key << " is not text";
        text[key] = string ? *string : std::string();
    }
    return text;
}

} // namespace

void AnalyticTest::SetUp() {
    AppFixture::SetUp();
    platform::Sandbox::setRoot(sandbox_.path());
    platform::Bundle::setMain(platform::Bundle().withIdentifier("tv.orvo.app.dev-orvo"));
    // With a virtual clock, the time in an event can be compared exactly.
    platform::RunLoop::main().useVirtualClock(startTime);
    platform::TimeZone::setCurrent(*platform::TimeZone::named("Asia/Jakarta"));
}

void AnalyticTest::TearDown() {
    AppFixture::TearDown();
}

// Without an id the profile is still written, only with no data part, which differs from removing
// it.
void AnalyticTest::storeProfile(std::optional<std::int64_t> userId) {
    orvo::ProfileModel profile;
    profile.meta.imagePath = "https://img.orvo.example/";
    if (userId) {
        profile.data = orvo::DataProfileModel{};
        profile.data->id = *userId;
        profile.data->displayName = "Rani";
    }
    orvo::ProfileStore::write(profile);
}

// Both services must hold one identical call, so the event can be read from either.
SentEvent AnalyticTest::onlyEventSentToBoth() {
    const auto marketing = platform::MarketingService::sharedInstance().calls();
    const auto analytics = platform::AnalyticsService::shared().calls();
    EXPECT_EQ(marketing.size(), 1u);
    EXPECT_EQ(analytics.size(), 1u);
    // EXPECT_EQ does not stop the test, and front() on an empty list is undefined, hence the early
    // return.
    if (marketing.size() != 1 || analytics.size() != 1) {
        return {};
    }
    EXPECT_EQ(marketing.front().method, "logEvent");
    EXPECT_EQ(analytics.front(), marketing.front()) << "the two services received different events";
    return {marketing.front().name, textParameters(marketing.front().parameters)};
}

SentEvent AnalyticTest::onlyEventSentToAnalytics() {
    const auto analytics = platform::AnalyticsService::shared().calls();
    EXPECT_TRUE(platform::MarketingService::sharedInstance().calls().empty());
    EXPECT_EQ(analytics.size(), 1u);
    if (analytics.size() != 1) {
        return {};
    }
    EXPECT_EQ(analytics.front().method, "logEvent");
    return {analytics.front().name, textParameters(analytics.front().parameters)};
}

void AnalyticTest::clearServiceLogs() {
    platform::AnalyticsService::shared().clearCalls();
    platform::MarketingService::sharedInstance().clearCalls();
}

std::set<int> positions(int last) {
    std::set<int> all;
    for (int i = 1; i <= last; ++i) {
        all.insert(i);
    }
    return all;
}

// Takes the list by value, so shared constants passed in stay as they are.
Keys withUser(Keys keys) {
    keys.insert(keys.end(), {{"users_id", "$users"}, {"date_time", "$millis"}});
    return keys;
}

void EventFamilyTest::SetUp() {
    AnalyticTest::SetUp();
    storeProfile(42);
    platform::AnalyticsService::shared().setAppInstanceID("0123456789abcdef0123456789abcdef");
    // The two formatted times are one instant, 22:13:20.125 UTC on 14 November 2023, read in
    // Jakarta at UTC+7. Both ids are 42 because that profile was just stored.
    common_ = {"42",
               orvo::currentDeviceId(),
               startMillis,
               "42",
               "0123456789abcdef0123456789abcdef",
               "15/11/2023T05:13:20.1250+07:00",
               "2023-11-15T05:13:20.125+0700"};
}

void EventFamilyTest::checkFamily(const std::vector<EventCase>& cases) {
    for (const auto& row : cases) {
        SCOPED_TRACE(row.event);
        Arguments distinct;
        for (int i = 1; i <= row.arity; ++i) {
            distinct.push_back("value " + std::to_string(i));
        }
        checkCall(row, distinct);
        // Builds as many empty strings as the method has arguments, to test the "N/A" rule.
        checkCall(row, Arguments(static_cast<std::size_t>(row.arity)));
    }
}

void EventFamilyTest::checkCall(const EventCase& row, const Arguments& arguments) {
    const std::map<std::string, std::string> placeholders{
        {"$users", common_.users},          {"$device", common_.device}, {"$millis", common_.millis},
        {"$userId", common_.userId},        {"$client", common_.client}, {"$storyTime", common_.storyTime},
        {"$screenTime", common_.screenTime}};
    Parameters expected;
    for (const auto& [key, pattern] : row.keys) {
        std::string value = pattern;
        if (pattern.size() > 1 && pattern[0] == '#') {
            // Positions count from 1, so "#3" reads index 2. If that argument is empty, "N/A" is
            // expected when 3 is in notAvailable and empty text otherwise.
            const int position = std::stoi(pattern.substr(1));
            value = arguments.at(static_cast<std::size_t>(position - 1));
            if (value.empty() && row.notAvailable.count(position) > 0) {
                value = "N/A";
            }
        } else if (auto found = placeholders.find(pattern); found != placeholders.end()) {
            value = found->second;
        }
        // emplace keeps the first value for a repeated key, so a duplicate in the table would
        // otherwise go unnoticed.
        EXPECT_TRUE(expected.emplace(key, value).second) << "key listed twice: " << key;
    }

    clearServiceLogs();
    row.call(manager(), arguments);
    const SentEvent sent = row.analyticsOnly ? onlyEventSentToAnalytics() : onlyEventSentToBoth();
    EXPECT_EQ(sent.name, row.event);
    EXPECT_EQ(sent.parameters, expected)
        << "arguments " << (arguments.empty() || !arguments[0].empty() ? "set" : "empty");
}

} // namespace analytics_test
