#pragma once

#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the my-list detail presenter tells its page besides the loading steps and failures of
// BaseView; the page draws the rows from the presenter's state.
class MyListDetailView : public virtual BaseView {
public:
    // The rows changed (a page came).
    virtual void drawRows() = 0;
    // Nothing to list (an empty or undecodable answer, a failed removal): the empty-data-set
    // placeholder, shown while the list has no rows.
    virtual void showEmptyDataSet() = 0;
};

} // namespace orvo
