#pragma once

#include "platform/uikit/UIGestureRecognizer.hpp"

namespace platform {

class UILongPressGestureRecognizer : public UIGestureRecognizer {
public:
    double minimumPressDuration = 0.5;

    // A press held past the minimum duration and released: began, then ended.
    bool simulateLongPress();
    bool simulateLongPress(CGPoint location);
};

} // namespace platform
