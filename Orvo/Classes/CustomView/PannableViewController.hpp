#pragma once

#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <optional>
#include <string>

namespace orvo {

// A full-screen modal screen the person closes by dragging it down. Subclasses feed it their pan
// events (panGestureAction): the view follows the finger, and on release either slides away and
// is dismissed or springs back.
class PannableViewController : public platform::UIViewController {
public:
    // Release velocities (points per second, downwards positive) and the share of the screen's
    // height that decide the outcome.
    static constexpr double dismissVelocity = 500;
    static constexpr double springBackVelocity = -300;
    static constexpr double dismissDistanceShare = 0.2;
    static constexpr double animationDuration = 0.3;

    using platform::UIViewController::UIViewController;

    void viewDidLayoutSubviews() override;
    virtual void panGestureAction(platform::UIGestureRecognizer& recognizer);
    // Dismisses without animation.
    virtual void dismissView();

    // The centre the view springs back to.
    std::optional<platform::CGPoint> originalPosition;

private:
    void slideAway();
    void springBack();
};

} // namespace orvo
