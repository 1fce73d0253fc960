#pragma once

#include "platform/foundation/URL.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

class AppDelegate;
class PillarViewController;
struct UserActivity;

// Web links of the main web site and the short-video web site opened in the app. A link is a
// short-video link when its host is exactly one of the short-video site's hosts; every other link
// follows the main-site routes. Ids in the path and the query reach the screen they open.
class UniversalLinkRouter {
public:
    // False when the activity is not a web link, has no address or the pillar container is not in
    // a navigation controller; true in every other case, whether or not a screen opened.
    static bool route(AppDelegate& app, const UserActivity& activity);

private:
    // The link's path components: "" first, then every segment (absent ones read as "").
    struct Link {
        platform::URL url;
        std::vector<std::string> components;
        bool hasPath = false;
        const std::string& c(std::size_t index) const;
        std::int64_t integer(std::size_t index) const;
    };

    static bool isShortVideoLink(const platform::URL& url);
    static void routeMainSite(PillarViewController& pillar, const Link& link);
    static void openAccountPage(PillarViewController& pillar, const std::string& page);
    static void openHomePage(PillarViewController& pillar, const Link& link);
    static void routeShortVideo(PillarViewController& pillar, const Link& link);
    static void routeShortVideoProfile(PillarViewController& pillar, const Link& link);
};

} // namespace orvo
