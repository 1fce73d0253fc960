/*
 * Checks the addresses for the live channel schedule and the live link, with one table run through
 * checkEach for each kind of stored credentials.
 */
#include "Core/Network/LiveTVApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

// The schedule is requested under V2 and the link under V1. A channel of orvo&date=1 is encoded as
// orvo%26date%3D1, so it cannot add a date parameter.
std::vector<ExpectedRequest> scheduleCases() {
    return {
        expect<LiveTVApi>("schedule by day", LiveTVApi::newSchedule{"pelotv"},
                          "GET " + V2 + "/epg?channel=pelotv&appierid={device}", std::nullopt, T),
        expect<LiveTVApi>("a channel stays one value", LiveTVApi::newSchedule{"orvo&date=1"},
                          "GET " + V2 + "/epg?channel=orvo%26date%3D1&appierid={device}", std::nullopt, T),
        expect<LiveTVApi>("live link", LiveTVApi::getTvLink{3},
                          "GET " + V1 + "/live-event/3/url?appierid={device}", std::nullopt, T),
    };
}

using ScheduleApisTest = StoredCredentialsTest;

TEST_P(ScheduleApisTest, EveryCaseSendsItsRequest) {
    checkEach(scheduleCases());
}

INSTANTIATE_TEST_SUITE_P(StoredCredentials, ScheduleApisTest, kEveryStoredCredentials,
                         StoredCredentialsName());

} // namespace
} // namespace orvo::testing
