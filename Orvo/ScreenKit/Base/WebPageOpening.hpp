#pragma once

#include "Analytics/TypeAnalytic.hpp"

#include <string>

namespace orvo {

// What the opener of a web page (the general page, the radio site) decides, handed over once when
// the page is made: the address it loads, how its bars show and the screen name it reports.
struct WebPageOpening {
    std::string urlLink;
    // The page's own bar is hidden (the navigation bar shows instead).
    bool isHiddenNav = false;
    bool isHiddenTabbar = false;
    // The navigation bar takes the app's style with `titleNav`.
    bool defaultNav = false;
    std::string titleNav;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
};

} // namespace orvo
