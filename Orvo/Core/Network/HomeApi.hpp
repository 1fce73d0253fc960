#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The home page's requests: content lists, lineups that carry their own address, the header's
// schedule, the story line-up, the ad parameters and the visitor token, and the older banner,
// story, homepage and category lists. Every case is a GET that builds its whole address, query
// included, as the base URL.
struct HomeApi : EndpointTarget<HomeApi> {
    using Integer = std::int64_t;
    using Text = std::string;

    // Only the category with isSubCategory, only page and length without.
    struct banner {
        Integer page = 0, length = 0;
        bool isSubCategory = false;
        Integer categoryId = 0;
    };
    // Unpaged when page and length are both 0.
    struct story {
        Integer page = 0, length = 0;
    };
    struct storyLineUp {
        Integer homePageId = 0;
    };
    // Unpaged (by category with isSubCategory) when page and length are both 0; the paged form
    // ignores the category.
    struct stories {
        Integer page = 0, length = 0;
        bool isSubCategory = false;
        Integer categoryId = 0;
    };
    struct homepage {
        Integer page = 0, length = 0;
        bool isSubCategory = false;
        Integer categoryId = 0;
    };
    struct homepageContent {
        Integer homepageId = 0, page = 0, length = 0;
    };
    struct schedule {
        Text date, channel;
    };
    // A lineup's own address, supplied by the service with the lineup.
    struct homepageCustom {
        Text apiUrl;
        Integer page = 0, length = 0;
    };
    struct homeCustomParam {
        Text appierId;
    };
    struct homeCategory {
        Integer page = 0, length = 0;
    };
    struct homeSubCategory {
        Integer categoryId = 0, page = 0, length = 0;
    };
    struct visitor {};

    using Case = std::variant<banner, story, storyLineUp, stories, homepage, homepageContent, schedule,
                              homepageCustom, homeCustomParam, homeCategory, homeSubCategory, visitor>;

    Case value;

    template <CaseOf<Case> C> HomeApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
