#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// A programme row's taps, told to the page that lists it.
class LiveTvCellDelegate : public virtual platform::Object {
public:
    // The share button; `tag` is the button's tag.
    virtual void didTapShare(int tag) = 0;
    // The row itself; `indexRow` is the row the cell was given.
    virtual void didTapRow(int indexRow) = 0;
};

} // namespace orvo
