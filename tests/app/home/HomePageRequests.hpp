#pragma once

#include "GraphQL/Operations/CategoryLineupsQuery.hpp"
#include "GraphQL/Operations/HomePageLineupsQuery.hpp"
#include "GraphQL/Operations/StoryCategoryQuery.hpp"
#include "GraphQL/Operations/StoryQuery.hpp"
#include "GraphQL/Operations/TypeLandscapeLargeWsQuery.hpp"
#include "GraphQL/Operations/TypeLandscapeNewsQuery.hpp"
#include "GraphQL/Operations/TypePortraitQuery.hpp"
#include "GraphQL/Operations/TypePortraitShortQuery.hpp"
#include "GraphQL/Operations/TypeSquareQuery.hpp"
#include "GraphQL/Operations/TypeTagarQuery.hpp"
#include "app/home/LineupRequest.hpp"
#include "support/ScriptedTransport.hpp"

#include <cstdint>
#include <string>

namespace orvo::testing {

// The middle banner's ad as the home page asks for it (signed out).
inline constexpr const char* kHomeMiddleBanner =
    "/ads/banner?cust_params=logged_in%3Dfalse%26ta%3D&iu=%2F21865661642%2FPRO_MIDDLE_APP_IOS&sz=320x50";

// The home page's story strip query.
inline support::ScriptedRequest homeStoriesRequest() {
    return graphQLRequest(graphql::StoryQuery(), "null");
}

// A category page's story strip query, as the strip asks for it.
inline support::ScriptedRequest categoryStoriesRequest(std::int64_t categoryId) {
    return graphQLRequest(graphql::StoryCategoryQuery(categoryId, 0, 0),
                          R"({"category_id":)" + std::to_string(categoryId) + R"(,"page":0,"page_size":0})");
}

// Page `page` of lineup `lineupId` with `Query`, answered every time by the demo service's GraphQL
// route of `routesFile`.
template <class Query>
void scriptLineupPage(support::ScriptedTransport& service, const char* routesFile, std::int64_t lineupId,
                      std::int64_t page) {
    const Query query(page, lineupId);
    service.script(lineupRequest<Query>(lineupId, page),
                   support::ScriptedAnswer::fixtureGraphQL(std::string("graphql/") + routesFile,
                                                           query.operationName(),
                                                           R"({"lineup_id":)" + std::to_string(lineupId) +
                                                               R"(,"page":)" + std::to_string(page) + "}"));
}

// The pictures the home page's answers name, answered with the demo service's pictures.
inline void scriptHomePictures(support::ScriptedTransport& service) {
    using support::ScriptedAnswer;
    for (const char* name : {"posters/poster-1", "posters/poster-2", "posters/poster-3", "thumbnails/thumb-1",
                             "thumbnails/thumb-2", "thumbnails/thumb-3"}) {
        const std::string path = std::string("/images/") + name + ".jpg";
        service.get(path, ScriptedAnswer::fixtureRoute("images.routes.json", "GET", path));
    }
    for (const char* size : {"100", "250", "300"}) {
        const std::string folder = std::string("/images/") + size + "program/portrait/";
        const auto picture = ScriptedAnswer::fixtureRoute("stories.routes.json", "GET", folder + "*");
        for (const char* programme : {"101", "102", "103"}) {
            service.get(folder + programme + ".jpg", picture);
        }
    }
    const auto story = ScriptedAnswer::fixtureRoute("stories.routes.json", "GET", "/images/390story/*");
    for (const char* id : {"11", "21", "31"}) {
        service.get(std::string("/images/390story/") + id + ".jpg", story);
    }
}

// Every request the home page may send, each answered every time with the demo service's answer
// from its fixture files: the first two pages of lineups, the story strip, the first pages of the
// lineups it shows and the pages that follow as their rows come on screen, the middle banner's ad
// and the pictures. The portrait-short row's second page is left out: the row asks for one.
inline void scriptHomePage(support::ScriptedTransport& service) {
    using support::ScriptedAnswer;
    for (const std::int64_t page : {1, 2}) {
        service.script(graphQLRequest(graphql::HomePageLineupsQuery(page, 5),
                                      R"({"page":)" + std::to_string(page) + R"(,"page_size":5})"),
                       ScriptedAnswer::fixtureGraphQL("graphql/lineups.routes.json", "HomePageLineups",
                                                      R"({"page":)" + std::to_string(page) + "}"));
    }
    service.script(homeStoriesRequest(),
                   ScriptedAnswer::fixtureGraphQL("graphql/stories.routes.json", "story", ""));
    scriptLineupPage<graphql::TypeLandscapeLargeWsQuery>(service, "live-tv.routes.json", 26, 1);
    scriptLineupPage<graphql::TypePortraitQuery>(service, "home-sections.routes.json", 78, 1);
    scriptLineupPage<graphql::TypePortraitQuery>(service, "typed.routes.json", 78, 2);
    scriptLineupPage<graphql::TypePortraitQuery>(service, "home-sections.routes.json", 78, 3);
    scriptLineupPage<graphql::TypePortraitShortQuery>(service, "stories.routes.json", 31, 1);
    scriptLineupPage<graphql::TypeTagarQuery>(service, "home-sections.routes.json", 76, 1);
    scriptLineupPage<graphql::TypeTagarQuery>(service, "news.routes.json", 76, 2);
    scriptLineupPage<graphql::TypeLandscapeNewsQuery>(service, "home-sections.routes.json", 77, 1);
    scriptLineupPage<graphql::TypeLandscapeNewsQuery>(service, "news.routes.json", 77, 2);
    service.get(kHomeMiddleBanner, ScriptedAnswer::fixtureRoute("media.routes.json", "GET", "/ads/banner"));
    scriptHomePictures(service);
}

// Every request category 2's page may send, answered likewise: its lineups, its story strip, the
// pages of its square lineup, the middle banner's ad and the pictures.
inline void scriptCategoryPage(support::ScriptedTransport& service) {
    using support::ScriptedAnswer;
    service.script(
        graphQLRequest(graphql::CategoryLineupsQuery(2, 1, 5), R"({"category_id":2,"page":1,"page_size":5})"),
        ScriptedAnswer::fixtureGraphQL("graphql/lineups.routes.json", "CategoryLineups",
                                       R"({"category_id":2,"page":1})"));
    service.script(categoryStoriesRequest(2),
                   ScriptedAnswer::fixtureGraphQL("graphql/stories.routes.json", "StoryCategory",
                                                  R"({"page":0,"page_size":0})"));
    scriptLineupPage<graphql::TypeSquareQuery>(service, "home-sections.routes.json", 40, 1);
    scriptLineupPage<graphql::TypeSquareQuery>(service, "typed.routes.json", 40, 2);
    service.get(kHomeMiddleBanner, ScriptedAnswer::fixtureRoute("media.routes.json", "GET", "/ads/banner"));
    scriptHomePictures(service);
}

// A programme's page opened from the home page (its detail, related programmes with their
// pictures, rating and my-list state, and the player's ad durations), answered from the demo
// service's content fixtures.
inline void scriptOpenedProgramme(support::ScriptedTransport& service, std::int64_t programId) {
    using support::ScriptedAnswer;
    const std::string id = std::to_string(programId);
    service.get("/api/v1/program/" + id + "/detail",
                ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/program/*/detail"));
    service.get("/api/v1/related?by=program&id=" + id,
                ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/related"));
    const auto picture = ScriptedAnswer::fixtureRoute("images.routes.json", "GET", "/*");
    for (const char* related : {"/300nw-p.jpg", "/300ss-p.jpg", "/300tf-p.jpg"}) {
        service.get(related, picture);
    }
    service.get("/api/v1/like?id=" + id + "&type=program",
                ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/like"));
    service.get("/api/v1/bookmark/" + id + "/program",
                ScriptedAnswer::fixtureRoute("lists.routes.json", "GET", "/api/v1/bookmark/*/*"));
    service.get("/api/v1/get-ads-duration",
                ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/get-ads-duration"));
}

} // namespace orvo::testing
