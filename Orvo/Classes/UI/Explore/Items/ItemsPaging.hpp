#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

class ItemsGridHost;

// The item grid's size and paging: the next page when the end of the grid is near, and the
// content height it reports to its host. It holds its grid weakly.
class ItemsPaging : public virtual platform::Object {
public:
    explicit ItemsPaging(ItemsGridHost* host);

    // The height last reported to the host (0 before the first report).
    double contentHeight() const { return contentHeight_; }
    // Asks for the next page when the end of the grid is within 10 points.
    void loadMoreIfNeeded();
    // Reports the content height (plus 50) to the host, on the next turn of the main queue.
    void refreshContentHeight();
    // The grid's content laid out now, with its insets.
    double measureContentHeight();

private:
    void reportContentHeight();

    platform::WeakRef<ItemsGridHost> host_;
    double contentHeight_ = 0;
};

} // namespace orvo
