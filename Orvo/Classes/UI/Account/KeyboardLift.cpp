#include "Classes/UI/Account/KeyboardLift.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIKeyboard.hpp"

namespace orvo {

void KeyboardLift::attach(platform::UIViewController& screen) {
    screen_ = &screen;
    auto& center = platform::NotificationCenter::defaultCenter();
    showObserver_ = center.addObserver(platform::UIKeyboardWillShowNotification,
                                       [this](const platform::Notification& note) {
                                           if (platform::keyboardEndFrame(note)) {
                                               raise();
                                           }
                                       });
    hideObserver_ = center.addObserver(platform::UIKeyboardWillHideNotification,
                                       [this](const platform::Notification&) { lower(); });
    platform::RunLoop::main().asyncAfter(1.0, [weak = screen_] {
        if (auto* shown = weak.get()) {
            auto frame = shown->view()->frame();
            frame.origin.y -= kLift;
            shown->view()->setFrame(frame);
            shown->view()->layoutIfNeeded();
        }
    });
}

void KeyboardLift::raise() {
    auto* shown = screen_.get();
    if (shown == nullptr || shown->view()->frame().origin.y != 0) {
        return;
    }
    auto frame = shown->view()->frame();
    frame.origin.y -= kLift;
    shown->view()->setFrame(frame);
}

void KeyboardLift::lower() {
    auto* shown = screen_.get();
    if (shown == nullptr || shown->view()->frame().origin.y == 0) {
        return;
    }
    auto frame = shown->view()->frame();
    frame.origin.y = 0;
    shown->view()->setFrame(frame);
}

} // namespace orvo
