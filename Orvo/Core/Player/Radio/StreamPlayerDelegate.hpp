#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// Told when an item of a stream player fails or stalls.
class StreamPlayerDelegate : public virtual platform::Object {
public:
    virtual void streamPlayerDidFail() = 0;
    virtual void streamPlayerDidStall() = 0;
};

} // namespace orvo
