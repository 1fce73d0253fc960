#pragma once

#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the continue-watching presenter tells its page besides the loading steps and failures of
// BaseView; the page draws the rows from the presenter's state.
class ContinueWatchView : public virtual BaseView {
public:
    // The rows changed (a page came, an item was removed).
    virtual void drawRows() = 0;
    // A removal failed: the empty-data-set placeholder is wired to the list.
    virtual void showEmptyDataSet() = 0;
};

} // namespace orvo
