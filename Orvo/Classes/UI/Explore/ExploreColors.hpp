#pragma once

#include "platform/uikit/UIColor.hpp"

namespace orvo {

// The dark greys of the explore and search screens: the screens, tab strips and menus (40/255)
// and the grid and list pages (58/255).
inline platform::UIColor exploreScreenGrey() {
    return platform::UIColor::white(40.0 / 255);
}

inline platform::UIColor explorePageGrey() {
    return platform::UIColor::white(58.0 / 255);
}

} // namespace orvo
