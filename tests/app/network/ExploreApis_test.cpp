/*
 * Pins the exact requests that the explore and photo targets build. Two functions produce tables
 * of expected requests, pairing a target value with the method, address, body and credential rule
 * it should yield, and each parameterised test hands one table to checkEach. The first table
 * covers the address shapes, the second how typed keywords are encoded. Each test runs again for
 * every stored credential state the suite is instantiated with.
 */
#include "Core/Network/ExploreApi.hpp"
#include "Core/Network/PhotoApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

// A zero page or length is still written out: searchPhotoByKeyword with 0 and 0 expects
// page=0&length=0, not a bare address. In the keyword searches q comes after page and length.
std::vector<ExpectedRequest> exploreCases() {
    return {
        expect<ExploreApi>("recommendation", ExploreApi::recommendation{1, 100},
                           "GET " + V1 + "/recommendation?page=1&length=100", noBody, T),
        expect<ExploreApi>("recommendationByOrder", ExploreApi::recommendationByOrder{"date"},
                           "GET " + V1 + "/recommendation?order=date", noBody, T),
        expect<ExploreApi>("recommendationBySort: the sort goes under dir",
                           ExploreApi::recommendationBySort{"ASC"}, "GET " + V1 + "/recommendation?dir=ASC",
                           noBody, T),
        expect<ExploreApi>("searchGenreCategory", ExploreApi::searchGenreCategory{12, "program", 2, 21},
                           "GET " + V1 + "/search/12/program?page=2&length=21", noBody, T),
        expect<ExploreApi>("searchGenreCategoryByOrder",
                           ExploreApi::searchGenreCategoryByOrder{12, "program", "date"},
                           "GET " + V1 + "/search/12/program?order=date", noBody, T),
        expect<ExploreApi>("searchProgramByKeyword", ExploreApi::searchProgramByKeyword{"harbour", 1, 10},
                           "GET " + V1 + "/search/program?page=1&length=10&q=harbour", noBody, T),
        expect<PhotoApi>("getPhoto", PhotoApi::getPhoto{12, 1, 5},
                         "GET " + V1 + "/program/12/photo?page=1&length=5", noBody, T),
        expect<PhotoApi>("searchPhotoByKeyword", PhotoApi::searchPhotoByKeyword{"harbour", 0, 0},
                         "GET " + V1 + "/search/photo?page=0&length=0&q=harbour", noBody, T),
    };
}

// Typed keywords stay one value of "q": nothing in them adds an item, a fragment or a space.
std::vector<ExpectedRequest> keywordCases() {
    // The encoded text is written by hand instead of being computed, so a fault in the encoder
    // cannot hide in the expectation.
    struct Row {
        const char* keyword;
        const char* encoded;
    };
    // Each row holds a character that would change the query if sent raw: & would start a new
    // item, # would cut off the rest as a fragment, + can be read back as a space. The accented
    // letter expects its two UTF-8 bytes, C3 and A9.
    const Row rows[] = {
        {"a b", "a%20b"}, {"Tom & Jerry", "Tom%20%26%20Jerry"}, {"C++", "C%2B%2B"}, {"100%", "100%25"},
        {"é", "%C3%A9"},  {"x=1#top", "x%3D1%23top"},
    };
    std::vector<ExpectedRequest> table;
    for (const Row& row : rows) {
        // The label starts as a std::string because two C strings cannot be joined with +. The
        // keyword in it tells the rows apart when one fails.
        table.push_back(expect<ExploreApi>(std::string("programme search: ") + row.keyword,
                                           ExploreApi::searchProgramByKeyword{row.keyword, 2, 10},
                                           "GET " + V1 + "/search/program?page=2&length=10&q=" + row.encoded,
                                           noBody, T));
        table.push_back(expect<PhotoApi>(
            std::string("photo search: ") + row.keyword, PhotoApi::searchPhotoByKeyword{row.keyword, 1, 10},
            "GET " + V1 + "/search/photo?page=1&length=10&q=" + row.encoded, noBody, T));
    }
    return table;
}

using ExploreApisTest = StoredCredentialsTest;

TEST_P(ExploreApisTest, EveryCaseSendsItsAddress) {
    checkEach(exploreCases());
}

TEST_P(ExploreApisTest, KeywordsAreEncodedAsOneValue) {
    checkEach(keywordCases());
}

INSTANTIATE_TEST_SUITE_P(Credentials, ExploreApisTest, kEveryStoredCredentials, StoredCredentialsName{});

} // namespace
} // namespace orvo::testing
