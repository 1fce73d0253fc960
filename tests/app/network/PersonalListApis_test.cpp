/*
 * Pins down the HTTP requests that the history, bookmark and continue-watching targets build. A
 * table pairs each target value with the method and address, body and authorization rule it must
 * produce, and a parameterized test hands the whole table to checkEach once for each kind of
 * stored credentials. The rows cover the places a parameter can travel: the query, a JSON body or
 * the path.
 */
#include "Core/Network/ContinueWatchApi.hpp"
#include "Core/Network/HistoryApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

using Hist = HistoryApi;

// Reserved characters make the delicate rows. In a query, a&id=1 must arrive as a%26id%3D1, or it
// would read as a second id; in a path, a/b?c must become a%2Fb%3Fc, or the slash would open a new
// segment and the question mark would start a query.
std::vector<ExpectedRequest> personalListCases() {
    return {
        expect<Hist>("getHistoryPage", Hist::getHistoryPage{1, 10}, "GET " + V1 + "/history?length=10&page=1",
                     noBody, T),
        expect<Hist>("getHistoryByOrder: a GET with dir and no body", Hist::getHistoryByOrder{2, 10, "ASC"},
                     "GET " + V1 + "/history?dir=ASC&length=10&page=2", noBody, T),
        expect<Hist>("getHistoryByLatest", Hist::getHistoryByLatest{1, 10, "date"},
                     "GET " + V1 + "/history?length=10&order=date&page=1", noBody, T),
        expect<Hist>("postHistory: last_duration in the body", Hist::postHistory{7, "episode", 95},
                     "POST " + V1 + "/history", R"({"id":7,"type":"episode","last_duration":95})", T),
        expect<Hist>("addBookmarkPage: a JSON body", Hist::addBookmarkPage{7, "episode"},
                     "POST " + V1 + "/bookmark", R"({"id":7,"type":"episode"})", T),
        expect<Hist>("removeBookmarkPage: a DELETE with its query", Hist::removeBookmarkPage{7, "episode"},
                     "DELETE " + V1 + "/bookmark?id=7&type=episode", noBody, T),
        expect<Hist>("removeBookmarkPage: the type is one value", Hist::removeBookmarkPage{7, "a&id=1"},
                     "DELETE " + V1 + "/bookmark?id=7&type=a%26id%3D1", noBody, T),
        expect<Hist>("getHistory: no parameters", Hist::getHistory{}, "GET " + V1 + "/history", noBody, T),
        expect<Hist>("removeHistory: neither query nor body", Hist::removeHistory{},
                     "DELETE " + V1 + "/history", noBody, T),
        expect<ContinueWatchApi>("deleteList: id and type in the path",
                                 ContinueWatchApi::deleteList{77, "clip"},
                                 "DELETE " + V1 + "/continue-watching/77/clip", noBody, T),
        expect<ContinueWatchApi>("deleteList: the type stays one segment",
                                 ContinueWatchApi::deleteList{5, "a/b?c"},
                                 "DELETE " + V1 + "/continue-watching/5/a%2Fb%3Fc", noBody, T),
    };
}

using PersonalListApisTest = StoredCredentialsTest;

TEST_P(PersonalListApisTest, EveryCaseSendsItsRequest) {
    checkEach(personalListCases());
}

// The TEST_P body runs only through this instantiation, once per value of kEveryStoredCredentials.
INSTANTIATE_TEST_SUITE_P(StoredCredentials, PersonalListApisTest, kEveryStoredCredentials,
                         StoredCredentialsName());

} // namespace
} // namespace orvo::testing
