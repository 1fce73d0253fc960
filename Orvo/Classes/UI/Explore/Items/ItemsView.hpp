#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// What the item grid's presenter tells the grid to draw; the grid reads the presenter's state.
class ItemsView : public virtual platform::Object {
public:
    // The items (or galleries) changed: the grid is drawn again.
    virtual void drawItems() = 0;
    // The header's title changed.
    virtual void drawHeader() = 0;
    // A search of an empty list runs: the header says so.
    virtual void drawSearching() = 0;
    // Any other request runs (true) or every request has ended (false): the loading indicators.
    virtual void drawLoading(bool loading) = 0;
    // The galleries' heights are known: the grid reports its height to its host.
    virtual void drawGalleryHeights() = 0;
};

} // namespace orvo
