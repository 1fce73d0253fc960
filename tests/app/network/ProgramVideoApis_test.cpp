/*
 * Checks the requests for episodes, clips and ratings: paged lists and searches, video links, and
 * reading or sending a rating. Videos and ratings have a table and a test each, so a failure shows
 * which group broke, and both tests run for each kind of stored credentials.
 */
#include "Core/Network/ClipApi.hpp"
#include "Core/Network/EpisodeApi.hpp"
#include "Core/Network/RateApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

constexpr auto T = AuthorizationRule::token;
const auto noBody = std::nullopt;

// Built before main starts, so the tables, which are made inside the test bodies, can rely on it.
const std::string V1 = "https://api.dev.orvo.example/api/v1";

// A keyword must stay one value: a&page=9#x% becomes a%26page%3D9%23x%25, so it cannot add a
// second page, cut the address at the # or leave a stray percent sign. A space goes as %20 and
// text outside ASCII as its UTF-8 bytes, é as %C3%A9. An id of 0 is sent like any other.
std::vector<ExpectedRequest> programVideoCases() {
    return {
        expect<EpisodeApi>("getEpisode", EpisodeApi::getEpisode{7, 2, 1, 5},
                           "GET " + V1 + "/program/7/episode?season=2&page=1&length=5", noBody, T),
        expect<EpisodeApi>("getEpisodeLink", EpisodeApi::getEpisodeLink{5}, "GET " + V1 + "/episode/5/url",
                           noBody, T),
        expect<EpisodeApi>("getEpisodeLink of an item without id", EpisodeApi::getEpisodeLink{0},
                           "GET " + V1 + "/episode/0/url", noBody, T),
        expect<EpisodeApi>("searchEpisodeByKeyword: two words",
                           EpisodeApi::searchEpisodeByKeyword{"harbour lights", 2, 10},
                           "GET " + V1 + "/search/episode?page=2&length=10&q=harbour%20lights", noBody, T),
        expect<EpisodeApi>("searchEpisodeByKeyword: the keyword is one value",
                           EpisodeApi::searchEpisodeByKeyword{"a&page=9#x%", 1, 10},
                           "GET " + V1 + "/search/episode?page=1&length=10&q=a%26page%3D9%23x%25", noBody, T),
        expect<ClipApi>("getClip", ClipApi::getClip{7, 3, 5}, "GET " + V1 + "/program/7/clip?page=3&length=5",
                        noBody, T),
        expect<ClipApi>("getClipLink", ClipApi::getClipLink{23}, "GET " + V1 + "/clip/23/url", noBody, T),
        expect<ClipApi>("searchClipByKeyword: text outside ASCII",
                        ClipApi::searchClipByKeyword{"café", 1, 10},
                        "GET " + V1 + "/search/clip?page=1&length=10&q=caf%C3%A9", noBody, T),
    };
}

// Both requests share the path /like: sending a rating is a POST with everything in the body,
// reading one is a GET with id and type in the query.
std::vector<ExpectedRequest> rateCases() {
    return {
        expect<RateApi>("rate: a JSON body and no query", RateApi::rate{12, "program", "LIKE"},
                        "POST " + V1 + "/like", R"({"id":12,"type":"program","status":"LIKE"})", T),
        expect<RateApi>("getRate: id and type in the query", RateApi::getRate{12, "program"},
                        "GET " + V1 + "/like?id=12&type=program", noBody, T),
        expect<RateApi>("getRate: the type is one value", RateApi::getRate{5, "episode&id=1"},
                        "GET " + V1 + "/like?id=5&type=episode%26id%3D1", noBody, T),
    };
}

using ProgramVideoApisTest = StoredCredentialsTest;

TEST_P(ProgramVideoApisTest, EpisodeAndClipCasesSendTheirRequests) {
    checkEach(programVideoCases());
}

TEST_P(ProgramVideoApisTest, RateCasesSendTheirRequests) {
    checkEach(rateCases());
}

INSTANTIATE_TEST_SUITE_P(Credentials, ProgramVideoApisTest, kEveryStoredCredentials, StoredCredentialsName{});

} // namespace
} // namespace orvo::testing
