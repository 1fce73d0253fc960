#pragma once

#include "platform/uikit/UIGestureRecognizer.hpp"

namespace platform {

// The directions a swipe can go; a recogniser may accept several.
enum UISwipeGestureRecognizerDirection : unsigned {
    swipeDirectionRight = 1u << 0,
    swipeDirectionLeft = 1u << 1,
    swipeDirectionUp = 1u << 2,
    swipeDirectionDown = 1u << 3,
};

// A quick stroke in one direction: recognised at once (ended) when it goes one of the recogniser's
// directions; a stroke in any other direction fails without telling the targets.
class UISwipeGestureRecognizer : public UIGestureRecognizer {
public:
    unsigned direction = swipeDirectionRight;
    int numberOfTouchesRequired = 1;

    // A stroke in `stroke` (one direction), from the view's centre or from `location`. Returns
    // whether the recogniser took it.
    bool simulateSwipe(UISwipeGestureRecognizerDirection stroke);
    bool simulateSwipe(UISwipeGestureRecognizerDirection stroke, CGPoint location);
};

} // namespace platform
