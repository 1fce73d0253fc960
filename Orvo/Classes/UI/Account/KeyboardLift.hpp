#pragma once

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIViewController.hpp"

namespace orvo {

// Raises a code screen's whole view by 150 points for the keyboard: when a keyboard shows (its
// notification carries a frame) while the view sits at the top, and once, one second after
// attach(), as the screen's field takes the keyboard; the view goes back to the top when the
// keyboard hides. Ends with its owner.
class KeyboardLift {
public:
    static constexpr double kLift = 150;

    void attach(platform::UIViewController& screen);

private:
    static void moveBy(platform::UIView& view, double dy);
    void raise();
    void lower();

    platform::WeakRef<platform::UIViewController> screen_;
    platform::ObserverToken showObserver_;
    platform::ObserverToken hideObserver_;
};

} // namespace orvo
