#pragma once

#include "platform/uikit/UIGestureRecognizer.hpp"

namespace platform {

// Two fingers moving apart or together. The scale is the distance between them relative to where
// they started (1 at the start); tests set it with each simulated state.
class UIPinchGestureRecognizer : public UIGestureRecognizer {
public:
    CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale) { scale_ = scale; }

    // One step of a pinch: the state and the scale since the pinch began.
    bool simulate(State state, CGFloat scale);

private:
    CGFloat scale_ = 1;
};

} // namespace platform
