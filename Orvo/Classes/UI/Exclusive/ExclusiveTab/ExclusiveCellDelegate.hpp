#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

class ExclusiveCell;

// The tab page, told of a tap on a row's programme icon.
class ExclusiveCellDelegate : public virtual platform::Object {
public:
    virtual void didTapProgramImage(ExclusiveCell& cell) = 0;
};

} // namespace orvo
