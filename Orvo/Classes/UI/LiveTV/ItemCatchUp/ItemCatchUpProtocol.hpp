#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// The type of the live-TV screen's weak reference to its catch-up page; it asks nothing.
class ItemCatchUpProtocol : public virtual platform::Object {
public:
    virtual ~ItemCatchUpProtocol() = default;
};

} // namespace orvo
