#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// What the live-TV screen's weak reference to its catch-up page is typed as.
class ItemCatchUpProtocol : public virtual platform::Object {};

} // namespace orvo
