/*
 * Checks the requests behind the home screen and the programme pages, and that a lineup address
 * which is no URL is refused. The request cases are tables of target values with their expected
 * method, address, body and credential rule, run by checkEach once for each stored credential
 * state. The refusal test uses the service fixture directly: it sends a target, reads the error
 * handed back and then confirms that the demo service received nothing.
 */
#include "Core/Network/ExtrasApi.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/RelatedApi.hpp"
#include "Core/Network/SeasonApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

// Development builds ask the staging host for ad parameters.
const std::string ads = "https://api.staging.orvo.example/ads/v1";

using H = HomeApi;

// The cases come in pairs that show which argument decides the address. For story, {0, 0} gives
// the bare path while {0, 5} gives page=0&length=5, so a zero page alone does not switch paging
// off. A category replaces paging for banner, is dropped by stories once it is paged, and sits
// beside page and length for homepage. homepageCustom appends its items with & when the address
// already has a query and with ? when it has none. Being a function, the table is built when a
// test runs, after namespace-scope strings such as ads are initialised.
std::vector<ExpectedRequest> homeCases() {
    return {
        expect<H>("banner by category drops page and length", H::banner{1, 5, true, 3},
                  "GET " + V2 + "/banner/category/3", noBody, T),
        expect<H>("banner paged", H::banner{1, 5, false, 3}, "GET " + V2 + "/banner?page=1&length=5", noBody,
                  T),
        expect<H>("story unpaged", H::story{0, 0}, "GET " + V1 + "/story", noBody, T),
        expect<H>("story page 0 is still paged", H::story{0, 5}, "GET " + V1 + "/story?page=0&length=5",
                  noBody, T),
        expect<H>("storyLineUp", H::storyLineUp{9}, "GET " + V1 + "/homepage/9/stories", noBody, T),
        expect<H>("stories unpaged by category", H::stories{0, 0, true, 7},
                  "GET " + V2 + "/stories/category/7", noBody, T),
        expect<H>("stories unpaged", H::stories{0, 0, false, 7}, "GET " + V2 + "/stories", noBody, T),
        expect<H>("stories paged ignores the category", H::stories{1, 10, true, 7},
                  "GET " + V2 + "/stories?page=1&length=10", noBody, T),
        expect<H>("homepage by category", H::homepage{1, 5, true, 4},
                  "GET " + V2 + "/homepage/category/4?page=1&length=5&platform=ios", noBody, T),
        expect<H>("homepage", H::homepage{2, 5, false, 4},
                  "GET " + V2 + "/homepage?page=2&length=5&platform=ios", noBody, T),
        expect<H>("homepageContent", H::homepageContent{9, 1, 5},
                  "GET " + V1 + "/homepage/9/contents?page=1&length=5&platform=ios", noBody, T),
        expect<H>("schedule encodes its texts as values", H::schedule{"2024-01-05", "orvo & kavi"},
                  "GET " + V1 + "/epg?date=2024-01-05&channel=orvo%20%26%20kavi&appierid={device}", noBody,
                  T),
        expect<H>("homepageCustom on an address with a query",
                  H::homepageCustom{V1 + "/homepage/9/contents?type=a", 2, 10},
                  "GET " + V1 + "/homepage/9/contents?type=a&page=2&length=10&platform=ios", noBody, T),
        expect<H>("homepageCustom on an address without a query",
                  H::homepageCustom{V1 + "/homepage/9/contents", 2, 10},
                  "GET " + V1 + "/homepage/9/contents?page=2&length=10&platform=ios", noBody, T),
        // The service's own address text decides the host: credentials go only to the service's
        // HTTPS hosts.
        expect<H>(
            "homepageCustom on another host carries no credential",
            H::homepageCustom{"https://cdn.orvo.example/api/v1/homepage/9/contents?type=a", 2, 10},
            "GET https://cdn.orvo.example/api/v1/homepage/9/contents?type=a&page=2&length=10&platform=ios",
            noBody, none),
        expect<H>(
            "homepageCustom over plain HTTP carries no credential",
            H::homepageCustom{"http://api.dev.orvo.example/api/v1/homepage/9/contents?type=a", 2, 10},
            "GET http://api.dev.orvo.example/api/v1/homepage/9/contents?type=a&page=2&length=10&platform=ios",
            noBody, none),
        expect<H>("homeCustomParam", H::homeCustomParam{"aid 1"},
                  "GET " + ads + "/cust-params?platform=ios&aid=aid%201", noBody, none),
        expect<H>("homeCategory", H::homeCategory{1, 10}, "GET " + V2 + "/category?page=1&length=10", noBody,
                  T),
        expect<H>("homeSubCategory", H::homeSubCategory{6, 1, 10},
                  "GET " + V2 + "/category/6/sub-category?page=1&length=10", noBody, T),
        expect<H>("visitor", H::visitor{}, "GET " + V1 + "/visitor?platform=ios&device_id={device}", noBody,
                  none),
    };
}

// getRelated is given page 2 and length 10, yet neither may appear in the address, so a change
// that starts sending them fails here. The season id -1 shows that a negative number goes into the
// path as it is, without being encoded or rejected.
std::vector<ExpectedRequest> programmeCases() {
    return {
        expect<ExtrasApi>("getExtras", ExtrasApi::getExtras{7, 1, 10},
                          "GET " + V1 + "/program/7/extra?page=1&length=10", noBody, T),
        expect<ExtrasApi>("getExtrasLink", ExtrasApi::getExtrasLink{202}, "GET " + V1 + "/extra/202/url",
                          noBody, T),
        expect<ExtrasApi>("searchExtraByKeyword: the keyword is one value",
                          ExtrasApi::searchExtraByKeyword{"Tom & Jerry", 1, 10},
                          "GET " + V1 + "/search/extra?page=1&length=10&q=Tom%20%26%20Jerry", noBody, T),
        expect<RelatedApi>("getRelated sends neither page nor length", RelatedApi::getRelated{12, 2, 10},
                           "GET " + V1 + "/related?by=program&id=12", noBody, T),
        expect<SeasonApi>("getSeason", SeasonApi::getSeason{12}, "GET " + V1 + "/program/12/season", noBody,
                          T),
        expect<SeasonApi>("getSeason keeps a minus sign", SeasonApi::getSeason{-1},
                          "GET " + V1 + "/program/-1/season", noBody, T),
    };
}

using HomeApisTest = StoredCredentialsTest;

// The same table must hold in each credential state. Rows marked none expect no credential even
// when one is stored, which is why the states are varied outside the table.
TEST_P(HomeApisTest, HomeCasesSendTheirRequests) {
    checkEach(homeCases());
}

TEST_P(HomeApisTest, ProgrammeCasesSendTheirRequests) {
    checkEach(programmeCases());
}

// A TEST_P body does not run until its suite is instantiated, so removing this would drop both
// tables from the run.
INSTANTIATE_TEST_SUITE_P(StoredCredentials, HomeApisTest, kEveryStoredCredentials, StoredCredentialsName());

using HomeApiRefusalTest = ServiceTestFixture;

// A lineup's address comes from the service: text that does not form a URL is refused, nothing is
// sent, and the caller hears "Server in problem".
TEST_F(HomeApiRefusalTest, ALineupAddressThatIsNotAURLIsRefused) {
    // Each address fails in its own way: no text, words with a space and no scheme, a path with no
    // scheme or host, and a well-formed address whose scheme is not HTTP or HTTPS.
    const char* addresses[] = {"", "lineup contents", "/api/v1/homepage/9/contents",
                               "ftp://api.dev.orvo.example/x"};
    for (const char* apiUrl : addresses) {
        // Adds the address to the failure messages of this pass. The checks below carry no label
        // of their own, so without it a failure would not show which address caused it.
        SCOPED_TRACE(apiUrl);
        auto result = send(HomeApi(HomeApi::homepageCustom{apiUrl, 1, 10}));
        // The result and its error are dereferenced further down, so both are asserted first. A
        // failed ASSERT leaves the whole test, and the remaining addresses are then not tried.
        ASSERT_TRUE(result.has_value());
        ASSERT_NE(result->error(), nullptr);
        EXPECT_EQ(result->error()->localizedDescription, "Server in problem");
    }
    // Counted once after the loop, so a request sent for any of the addresses makes the test fail.
    EXPECT_EQ(demo().requestCount(), 0u);
}

} // namespace
} // namespace orvo::testing
