#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvo {

// The route words of the app's own links, in their fixed order (the order is the route's number).
enum class DeepLinkRoute {
    login,
    register_,
    qrcode,
    editprofile,
    story,
    programs,
    trailer,
    episode,
    extra,
    clip,
    livetv,
    liveevent,
    livecatchup,
    watchcatchup,
    news,
    special,
    explores,
    fenno,
    trending,
    game,
    zapmenuhome,
    zapmenucompetition,
    zapcompetitiondetail,
    zapmenuprofile,
    zapcompetitionhome,
    zapvideo,
    zapcompetitioncategory,
    zapcompetitionvideos,
};

inline constexpr std::array<std::string_view, 28> kDeepLinkRouteWords{
    "login",
    "register",
    "qrcode",
    "editprofile",
    "story",
    "programs",
    "trailer",
    "episode",
    "extra",
    "clip",
    "livetv",
    "liveevent",
    "livecatchup",
    "watchcatchup",
    "news",
    "special",
    "explores",
    "fenno",
    "trending",
    "game",
    "zapmenuhome",
    "zapmenucompetition",
    "zapcompetitiondetail",
    "zapmenuprofile",
    "zapcompetitionhome",
    "zapvideo",
    "zapcompetitioncategory",
    "zapcompetitionvideos",
};

// The route whose word equals `word` exactly (case-sensitive); none for any other text.
constexpr std::optional<DeepLinkRoute> deepLinkRoute(std::string_view word) {
    for (std::size_t i = 0; i < kDeepLinkRouteWords.size(); ++i) {
        if (kDeepLinkRouteWords[i] == word) {
            return static_cast<DeepLinkRoute>(i);
        }
    }
    return std::nullopt;
}

constexpr std::string_view rawValue(DeepLinkRoute route) {
    return kDeepLinkRouteWords[static_cast<std::size_t>(route)];
}

} // namespace orvo
