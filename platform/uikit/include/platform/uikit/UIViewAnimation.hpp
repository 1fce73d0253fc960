#pragma once

namespace platform {

// Options of a view animation (a bit set).
enum UIViewAnimationOptions : unsigned {
    animationNone = 0,
    allowUserInteraction = 1 << 1,
    beginFromCurrentState = 1 << 2,
    repeat = 1 << 3,
    autoreverse = 1 << 4,
    curveEaseInOut = 0 << 16,
    curveEaseIn = 1 << 16,
    curveEaseOut = 2 << 16,
    curveLinear = 3 << 16,
    transitionFlipFromLeft = 1 << 20,
    transitionFlipFromRight = 2 << 20,
    transitionCurlUp = 3 << 20,
    transitionCurlDown = 4 << 20,
    transitionCrossDissolve = 5 << 20,
    transitionFlipFromTop = 6 << 20,
    transitionFlipFromBottom = 7 << 20,
};

// How view animations, transitions of view controllers and explicit layer animations end:
//   immediate     - at once: the animation's changes apply and its completion runs before the
//                   call that started it returns (the default; tests need no clock for it);
//   runLoopClock  - after their delay and duration on the main run loop's clock (a test that
//                   looks at a running animation uses the virtual clock and advances it).
// The changes themselves always apply at once, as the phone's model values do.
enum class UIAnimationMode { immediate, runLoopClock };

} // namespace platform
