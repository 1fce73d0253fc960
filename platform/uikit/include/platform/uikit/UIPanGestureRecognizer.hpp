#pragma once

#include "platform/uikit/UIGestureRecognizer.hpp"

namespace platform {

// A drag. Translation and velocity (points and points per second) are reported in the recogniser's
// view; tests set them with each simulated state.
class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    CGPoint translation(const UIView* in) const;
    void setTranslation(CGPoint translation, const UIView* in);
    CGPoint velocity(const UIView* in) const;

    // One step of a drag: the state, the translation since the drag began and the current velocity.
    bool simulate(State state, CGPoint translation, CGPoint velocity = {});

private:
    CGPoint translation_;
    CGPoint velocity_;
};

// The edge swipe of a navigation controller (swipe back).
class UIScreenEdgePanGestureRecognizer : public UIPanGestureRecognizer {};

} // namespace platform
