/*
 * Checks the requests for posting a history entry and for fetching the catch-up link and schedule.
 * The table goes to checkEach in one parameterized test, which repeats it for each kind of stored
 * credentials.
 */
#include "Core/Network/HistoryApi.hpp"
#include "Core/Network/ItemCatchUpTVApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

// Quotes in the type are escaped for JSON while its ampersand stays as typed, since that sign has
// a meaning only in a query; there the channel kavi&x=1 becomes kavi%26x%3D1. A last_duration of 0
// is still sent.
std::vector<ExpectedRequest> playerCases() {
    return {
        expect<HistoryApi>("postHistory", HistoryApi::postHistory{42, "episode", 125},
                           "POST " + V1 + "/history", R"({"id":42,"type":"episode","last_duration":125})", T),
        expect<HistoryApi>("postHistory at the start", HistoryApi::postHistory{7, "clip \"a\"&b", 0},
                           "POST " + V1 + "/history", R"({"id":7,"type":"clip \"a\"&b","last_duration":0})",
                           T),
        expect<ItemCatchUpTVApi>("catch-up link", ItemCatchUpTVApi::getLink{812},
                                 "GET " + V1 + "/epg/812?appierid={device}", std::nullopt, T),
        expect<ItemCatchUpTVApi>(
            "schedule values stay values", ItemCatchUpTVApi::schedule{"2026-12-17", "kavi&x=1"},
            "GET " + V1 + "/epg?date=2026-12-17&channel=kavi%26x%3D1&appierid={device}", std::nullopt, T),
    };
}

using PlayerApisTest = StoredCredentialsTest;

TEST_P(PlayerApisTest, EveryCaseSendsItsRequest) {
    checkEach(playerCases());
}

INSTANTIATE_TEST_SUITE_P(StoredCredentials, PlayerApisTest, kEveryStoredCredentials, StoredCredentialsName());

} // namespace
} // namespace orvo::testing
