#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// What a programme row of the live-TV pages reports.
class LiveTvCellDelegate : public virtual platform::Object {
public:
    virtual ~LiveTvCellDelegate() = default;

    // The share button was tapped; `tag` is the button's tag.
    virtual void didTapShare(int tag) = 0;
    // The row was tapped; `indexRow` is the cell's row.
    virtual void didTapRow(int indexRow) = 0;
};

} // namespace orvo
