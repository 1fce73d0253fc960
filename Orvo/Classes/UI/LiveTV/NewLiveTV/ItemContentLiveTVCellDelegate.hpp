#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// What a programme row of the schedule page reports, with its row index.
class ItemContentLiveTVCellDelegate : public virtual platform::Object {
public:
    virtual ~ItemContentLiveTVCellDelegate() = default;

    virtual void shareProgramme(int row) = 0;
    virtual void togglePlayPause(int row) = 0;
};

} // namespace orvo
