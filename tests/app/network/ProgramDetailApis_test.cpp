/*
 * Checks the addresses of program detail requests: the program id becomes a path segment, and the
 * episode list adds its season as a query. One table feeds checkEach, run once for each kind of
 * stored credentials.
 */
#include "Core/Network/ProgramDetailApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

// The id is written as a signed number and a negative one is passed on, so -3 gives
// /program/-3/detail. For episodes, id 12 and season 3 give /program/12/episode?season=3.
std::vector<ExpectedRequest> programDetailCases() {
    using A = ProgramDetailApi;
    return {
        expect<A>("programDetail", A::programDetail{12}, "GET " + V1 + "/program/12/detail", noBody, T),
        expect<A>("programDetail keeps a minus sign", A::programDetail{-3},
                  "GET " + V1 + "/program/-3/detail", noBody, T),
        expect<A>("programSeason", A::programSeason{12}, "GET " + V1 + "/program/12/season", noBody, T),
        expect<A>("programEpisode", A::programEpisode{12, 3}, "GET " + V1 + "/program/12/episode?season=3",
                  noBody, T),
        expect<A>("programExtra", A::programExtra{12}, "GET " + V1 + "/program/12/extra", noBody, T),
        expect<A>("programPhoto", A::programPhoto{12}, "GET " + V1 + "/program/12/photo", noBody, T),
        expect<A>("programClip", A::programClip{12}, "GET " + V1 + "/program/12/clip", noBody, T),
    };
}

using ProgramDetailApisTest = StoredCredentialsTest;

TEST_P(ProgramDetailApisTest, EveryCaseSendsItsRequest) {
    checkEach(programDetailCases());
}

INSTANTIATE_TEST_SUITE_P(Credentials, ProgramDetailApisTest, kEveryStoredCredentials,
                         StoredCredentialsName{});

} // namespace
} // namespace orvo::testing
