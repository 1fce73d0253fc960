/*
 * Pins the requests behind live television: the programme schedule, stream links, live events,
 * chat, its terms and the programme stories. The targets come from three API types but share one
 * table, which checkEach runs for each stored credential state.
 */
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/LiveTVApi.hpp"
#include "Core/Network/StoryApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

// Free text must stay inside its own item: the date "17 Desember&x=1" becomes
// 17%20Desember%26x%3D1, so no item x appears, and the # in the channel becomes %23 instead of
// starting a fragment. In the chat body the raw string keeps its backslashes, so the expected JSON
// really holds \" around the quoted word. The flag of agreementLiveChat picks the last path
// segment, status for false and sign for true; both are GET requests.
std::vector<ExpectedRequest> liveTvCases() {
    return {
        expect<LiveTVApi>("schedule", LiveTVApi::schedule{"2026-12-17", "orvo"},
                          "GET " + V1 + "/epg?date=2026-12-17&channel=orvo&appierid={device}", noBody, T),
        expect<LiveTVApi>("schedule values stay values", LiveTVApi::schedule{"17 Desember&x=1", "kavi#a"},
                          "GET " + V1 + "/epg?date=17%20Desember%26x%3D1&channel=kavi%23a&appierid={device}",
                          noBody, T),
        expect<LiveTVApi>("live link", LiveTVApi::getTvLink{3},
                          "GET " + V1 + "/live-event/3/url?appierid={device}", noBody, T),
        expect<LiveTVApi>("live events not on air", LiveTVApi::listLiveEvent{1, 10},
                          "GET " + V2 + "/live-event?type=non%20on%20air&page=1&length=10", noBody, T),
        expect<LiveTVApi>(
            "chat line", LiveTVApi::sendChat{2, "Halo \"semua\"", "https://img.orvo.example/a.png", "rina"},
            "POST " + V1 + "/chat/2",
            R"({"msg":"Halo \"semua\"","avatar":"https://img.orvo.example/a.png","user":"rina"})", T),
        expect<LiveTVApi>("new schedule", LiveTVApi::newSchedule{"pelotv"},
                          "GET " + V2 + "/epg?channel=pelotv&appierid={device}", noBody, T),
        expect<ApiConstant>("sticky message", ApiConstant::stickyMessage{4},
                            "GET " + V1 + "/sticky-message/4", noBody, T),
        expect<ApiConstant>("chat terms state", ApiConstant::agreementLiveChat{false},
                            "GET " + V1 + "/agreement/live-chat/status", noBody, T),
        expect<ApiConstant>("chat terms signed", ApiConstant::agreementLiveChat{true},
                            "GET " + V1 + "/agreement/live-chat/sign", noBody, T),
        expect<StoryApi>("programme stories", StoryApi::storyProgram{41}, "GET " + V1 + "/story/41", noBody,
                         T),
    };
}

using LiveTVApisTest = StoredCredentialsTest;

TEST_P(LiveTVApisTest, EveryCaseSendsItsRequest) {
    checkEach(liveTvCases());
}

// StoredCredentialsName supplies the suffix of each generated test name, so a failure shows which
// credential state it ran in.
INSTANTIATE_TEST_SUITE_P(StoredCredentials, LiveTVApisTest, kEveryStoredCredentials, StoredCredentialsName());

} // namespace
} // namespace orvo::testing
