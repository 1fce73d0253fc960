#pragma once

#include "App/DeepLink/DeepLinkRoute.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// A query item without which a link's route is not taken (the screen it opens needs it), and
// whether the item must be a whole number.
struct DeepLinkNeed {
    std::string_view name;
    bool wholeNumber = false;
};

// What each route needs of its link, as its router reads it; a route not listed needs nothing or
// opens something else without it.
struct DeepLinkNeeds {
    DeepLinkRoute route;
    std::array<DeepLinkNeed, 3> needs;
};

inline constexpr std::array<DeepLinkNeeds, 16> kDeepLinkNeeds{{
    {DeepLinkRoute::programs, {{{"program_id", true}}}},
    {DeepLinkRoute::explores, {{{"genre_id"}}}},
    {DeepLinkRoute::livetv, {{{"channel_id"}}}},
    {DeepLinkRoute::trailer, {{{"url"}}}},
    {DeepLinkRoute::livecatchup, {{{"catchup_id", true}}}},
    {DeepLinkRoute::episode, {{{"content_id", true}}}},
    {DeepLinkRoute::extra, {{{"content_id", true}}}},
    {DeepLinkRoute::clip, {{{"content_id", true}}}},
    {DeepLinkRoute::news, {{{"url_detail"}}}},
    {DeepLinkRoute::game, {{{"url_detail"}}}},
    {DeepLinkRoute::special, {{{"url"}}}},
    {DeepLinkRoute::zapcompetitiondetail, {{{"competition_id", true}}}},
    {DeepLinkRoute::zapcompetitionvideos, {{{"competition_id", true}}}},
    {DeepLinkRoute::zapcompetitionhome, {{{"competition_id"}}}},
    {DeepLinkRoute::zapvideo, {{{"video_id"}}}},
    {DeepLinkRoute::zapcompetitioncategory,
     {{{"competition_id", true}, {"category_id"}, {"category_title"}}}},
}};

// The items `route` needs (an empty name ends the list); none for a route that needs nothing.
constexpr const std::array<DeepLinkNeed, 3>* deepLinkNeeds(DeepLinkRoute route) {
    for (const auto& entry : kDeepLinkNeeds)
        if (entry.route == route)
            return &entry.needs;
    return nullptr;
}

// The name of the `index`th item `route` needs, as its router asks for it.
inline std::string neededName(DeepLinkRoute route, std::size_t index = 0) {
    const auto* needs = deepLinkNeeds(route);
    return needs ? std::string((*needs)[index].name) : std::string();
}

} // namespace orvo
