/*
 * Moves a screen's view up and down with the keyboard. The view's own vertical origin serves as
 * the state: raise acts only at 0 and lower only away from 0, so repeated notifications do not add
 * up.
 */
#include "Classes/UI/Account/KeyboardLift.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIKeyboard.hpp"

namespace orvo {

void KeyboardLift::attach(platform::UIViewController& screen) {
    screen_ = &screen;
    auto& center = platform::NotificationCenter::defaultCenter();
    // Both observers capture this object, so it must stay at the same address for as long as they
    // are registered.
    showObserver_ = center.addObserver(platform::UIKeyboardWillShowNotification,
                                       [this](const platform::Notification& note) {
                                           if (platform::keyboardEndFrame(note)) {
                                               raise();
                                           }
                                       });
    hideObserver_ = center.addObserver(platform::UIKeyboardWillHideNotification,
                                       [this](const platform::Notification&) { lower(); });
    // This block captures the weak screen instead of the object, so it can run after the owner is
    // gone.
    platform::RunLoop::main().asyncAfter(1.0, [weak = screen_] {
        if (auto* shown = weak.get()) {
            moveBy(*shown->view(), -kLift);
            shown->view()->layoutIfNeeded();
        }
    });
}

void KeyboardLift::moveBy(platform::UIView& view, double dy) {
    // The view grows by what it rises, so that its bottom stays at the bottom of the screen.
    auto frame = view.frame();
    // A move of -150 takes a view at 0 with height 800 to -150 with height 950; its bottom stays
    // at 800.
    frame.origin.y += dy;
    frame.size.height -= dy;
    view.setFrame(frame);
}

void KeyboardLift::raise() {
    auto* shown = screen_.get();
    if (shown == nullptr || shown->view()->frame().origin.y != 0) {
        return;
    }
    moveBy(*shown->view(), -kLift);
}

void KeyboardLift::lower() {
    auto* shown = screen_.get();
    if (shown == nullptr || shown->view()->frame().origin.y == 0) {
        return;
    }
    moveBy(*shown->view(), -shown->view()->frame().origin.y);
}

} // namespace orvo
