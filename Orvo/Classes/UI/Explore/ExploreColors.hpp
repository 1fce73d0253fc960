#pragma once

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo {

// The dark greys of the explore and search screens: the screens, tab strips and menus (40/255)
// and the grid and list pages (58/255).
inline platform::UIColor exploreScreenGrey() {
    return palette::darkGrey;
}

inline platform::UIColor explorePageGrey() {
    return palette::surfaceGrey;
}

} // namespace orvo
