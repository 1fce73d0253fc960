/*
 * Checks what the manager sends for a changing user id and for a birth date, then checks two
 * lookups on TypeAnalytic. The AnalyticTest cases alter the stored profile or the current time
 * zone, call the manager and read back what the services recorded, clearing the logs between steps
 * so that an earlier call is not counted again. The TypeAnalytic cases use no fixture, as they
 * only compare conversion results with tables written out by hand.
 */
#include "AnalyticTestFixture.hpp"

#include "Analytics/TypeAnalytic.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

#include <unordered_set>

namespace analytics_test {
namespace {

// The profile changes between events inside one test, so an id remembered from an earlier event
// would fail here.
TEST_F(AnalyticTest, UsersIdFollowsTheStoredProfileFromOneEventToTheNext) {
    manager().logHomeClicked();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("users_id"), orvo::currentDeviceId());

    // Thirteen digits do not fit in 32 bits, so an id narrowed on its way to text would come out
    // different.
    storeProfile(1234567890123);
    clearServiceLogs();
    manager().logHomeClicked();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("users_id"), "1234567890123");

    // A stored profile without user data gives "0", which is a different case from having no
    // profile at all.
    storeProfile(std::nullopt);
    clearServiceLogs();
    manager().logHomeClicked();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("users_id"), "0");

    // With the profile removed, the id falls back to the device identifier, as before anything was
    // stored.
    orvo::ProfileStore::remove();
    clearServiceLogs();
    manager().logHomeClicked();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("users_id"), orvo::currentDeviceId());
}

TEST_F(AnalyticTest, BirthDateGoesToTheMarketingServiceInTheDevicesTimeZone) {
    struct Case {
        std::int64_t seconds;
        const char* timeZone;
        std::int64_t day, month, year;
    };
    // One instant can be two dates: 951782400 is midnight UTC on 29 February 2000, which is 19:00
    // on the 28th in Bogota at UTC-5. Second 0 likewise falls on 31 December 1969 in New York, and
    // the negative row steps back over the 365 days of 1969.
    const std::vector<Case> cases{
        {0, "UTC", 1, 1, 1970},
        {0, "Asia/Jakarta", 1, 1, 1970},
        {0, "America/New_York", 31, 12, 1969},
        {951782400, "UTC", 29, 2, 2000}, // 2000-02-29T00:00:00Z
        {951782400, "America/Bogota", 28, 2, 2000},
        {-86400 * 365, "UTC", 1, 1, 1969},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " " + c.timeZone);
        platform::TimeZone::setCurrent(*platform::TimeZone::named(c.timeZone));
        clearServiceLogs();
        manager().setUserBirthDate(c.seconds);
        // Vectors compare element by element, so the calls must arrive as day, month, year with
        // nothing else among them.
        const std::vector<platform::ServiceCall> expected{
            {"setDayOfBirth", "", {{"value", c.day}}},
            {"setMonthOfBirth", "", {{"value", c.month}}},
            {"setYearOfBirth", "", {{"value", c.year}}},
        };
        EXPECT_EQ(platform::MarketingService::sharedInstance().calls(), expected);
        EXPECT_TRUE(platform::AnalyticsService::shared().calls().empty());
    }
}

TEST(TypeAnalyticTest, RawValuesAreTheCaseNamesAndMatchExactly) {
    using orvo::TypeAnalytic;
    const std::vector<std::pair<TypeAnalytic, std::string>> cases{
        {TypeAnalytic::home, "home"},
        {TypeAnalytic::history, "history"},
        {TypeAnalytic::homeProgram, "homeProgram"},
        {TypeAnalytic::other, "other"},
        {TypeAnalytic::exclusive, "exclusive"},
        {TypeAnalytic::library, "library"},
        {TypeAnalytic::search, "search"},
        {TypeAnalytic::account, "account"},
        {TypeAnalytic::continueWatching, "continueWatching"},
        {TypeAnalytic::mytList, "mytList"},
        {TypeAnalytic::tnc, "tnc"},
        {TypeAnalytic::privacyPolicy, "privacyPolicy"},
        {TypeAnalytic::contactUs, "contactUs"},
        {TypeAnalytic::editProfile, "editProfile"},
    };
    std::unordered_set<TypeAnalytic> distinct;
    for (const auto& [type, raw] : cases) {
        EXPECT_EQ(orvo::rawValue(type), raw);
        EXPECT_EQ(orvo::typeAnalyticFromRawValue(raw), type);
        // The hash is tied to that of the raw text, so it follows the name and not the
        // enumerator's number.
        EXPECT_EQ(std::hash<TypeAnalytic>{}(type), std::hash<std::string_view>{}(raw));
        distinct.insert(type);
    }
    // An enumerator listed twice would leave the set smaller than the table.
    EXPECT_EQ(distinct.size(), cases.size());
    // Near misses: matching is case-sensitive, does not trim spaces, and takes mytList but not
    // myList.
    for (const std::string raw : {"Home", "myList", "", "home "}) {
        EXPECT_EQ(orvo::typeAnalyticFromRawValue(raw), std::nullopt) << raw;
    }
}

TEST(TypeAnalyticTest, OnlyTheSevenAccountPagesHaveABackEvent) {
    using orvo::TypeAnalytic;
    const std::vector<std::pair<TypeAnalytic, std::optional<std::string_view>>> cases{
        {TypeAnalytic::history, "account_history_back_clicked"},
        {TypeAnalytic::continueWatching, "account_continue_watching_back_clicked"},
        {TypeAnalytic::mytList, "account_mylist_back_clicked"},
        {TypeAnalytic::tnc, "account_tnc_back_clicked"},
        {TypeAnalytic::privacyPolicy, "account_privacy_policy_back_clicked"},
        {TypeAnalytic::contactUs, "account_contact_us_back_clicked"},
        {TypeAnalytic::editProfile, "account_edit_profile_back_clicked"},
        {TypeAnalytic::home, std::nullopt},
        {TypeAnalytic::other, std::nullopt},
        {TypeAnalytic::account, std::nullopt},
        {TypeAnalytic::search, std::nullopt},
    };
    for (const auto& [type, event] : cases) {
        EXPECT_EQ(orvo::accountBackEventName(type), event) << orvo::rawValue(type);
    }
}

} // namespace
} // namespace analytics_test
