#pragma once

#include "platform/uikit/Object.hpp"

namespace platform {
class UIView;
}

namespace platform::detail {

// Keeps the views made while an interface file's factory runs, so that each gets awakeFromNib once
// afterwards. Files may load other files (nested scopes): a view belongs to the innermost one.
class NibLoading {
public:
    static void viewCreated(UIView& view);
    static void begin();
    // Sends awakeFromNib to the views of the innermost scope that are still alive.
    static void end();
};

} // namespace platform::detail
