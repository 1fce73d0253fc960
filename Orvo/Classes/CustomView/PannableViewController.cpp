/*
 * Moves a controller's root view with a vertical pan and settles the outcome on release. The began
 * state records the centre, changed moves the frame, and ended weighs velocity first and distance
 * second. Sliding away leads to dismissView, while springing back restores originalPosition, which
 * layout also writes.
 */
#include "Classes/CustomView/PannableViewController.hpp"

#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using namespace platform;

void PannableViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    view()->setFrame(UIScreen::main().bounds());
    originalPosition = view()->center();
}

void PannableViewController::panGestureAction(UIGestureRecognizer& recognizer) {
    auto* pan = dynamic_cast<UIPanGestureRecognizer*>(&recognizer);
    if (!pan)
        return;
    UIView& root = *view();
    CGFloat translation = pan->translation(&root).y;
    switch (pan->state()) {
    case UIGestureRecognizer::State::began:
        originalPosition = root.center();
        break;
    case UIGestureRecognizer::State::changed: {
        CGRect f = root.frame();
        // The translation serves directly as the frame's y, which fits because layout puts the
        // view at the screen's bounds.
        root.setFrame({f.origin.x, translation, f.width(), f.height()});
        break;
    }
    case UIGestureRecognizer::State::ended: {
        CGFloat velocity = pan->velocity(&root).y;
        // Velocity outranks distance: 600 slides away after a short drag, -400 springs back from
        // far down. Between the limits distance decides, so on a screen 800 high the drag must
        // exceed 160.
        if (velocity >= dismissVelocity)
            slideAway();
        else if (velocity <= springBackVelocity)
            springBack();
        else if (translation > UIScreen::main().bounds().height() * dismissDistanceShare)
            slideAway();
        else
            springBack();
        break;
    }
    default:
        break;
    }
}

void PannableViewController::dismissView() {
    dismiss(false);
}

void PannableViewController::slideAway() {
    // Both blocks hold the controller weakly, so they do nothing once it is gone.
    WeakRef<PannableViewController> self(this);
    UIView::animate(
        animationDuration, 0, curveEaseIn,
        [self] {
            if (PannableViewController* controller = self.get()) {
                UIView& root = *controller->view();
                CGRect f = root.frame();
                root.setFrame({f.origin.x, f.height(), f.width(), f.height()});
            }
        },
        [self](bool finished) {
            // An interrupted animation reports false, and no dismissal follows.
            if (PannableViewController* controller = self.get(); controller && finished)
                controller->dismissView();
        });
}

void PannableViewController::springBack() {
    WeakRef<PannableViewController> self(this);
    UIView::animate(animationDuration, 0, curveEaseOut, [self] {
        if (PannableViewController* controller = self.get(); controller && controller->originalPosition)
            controller->view()->setCenter(*controller->originalPosition);
    });
}

} // namespace orvo
