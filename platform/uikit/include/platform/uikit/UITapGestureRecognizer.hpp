#pragma once

#include "platform/uikit/UIGestureRecognizer.hpp"

namespace platform {

class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    int numberOfTapsRequired = 1;
    int numberOfTouchesRequired = 1;

    // A tap at `location` (the view's coordinates; its centre by default): recognised at once.
    bool simulateTap();
    bool simulateTap(CGPoint location);
};

} // namespace platform
