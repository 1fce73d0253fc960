#pragma once

#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the history presenter tells its page besides the loading steps and failures of BaseView;
// the page draws the rows from the presenter's state.
class HistoryView : public virtual BaseView {
public:
    // The rows changed (a page came, the history was cleared).
    virtual void drawRows() = 0;
    // Nothing to list (a failed or empty load, a cleared history): the empty-data-set placeholder,
    // shown while the list has no rows.
    virtual void showEmptyDataSet() = 0;
};

} // namespace orvo
