#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// What the genre page's presenter tells the page to draw; the page reads the presenter's state.
class ExploreContentView : public virtual platform::Object {
public:
    // The items, the empty cell or the footer changed: the grid is drawn again.
    virtual void drawItems() = 0;
    // The status bar's network activity indicator.
    virtual void drawNetworkActivity(bool active) = 0;
    // A page (or a failure) answered the pull to refresh.
    virtual void endRefreshing() = 0;
};

} // namespace orvo
