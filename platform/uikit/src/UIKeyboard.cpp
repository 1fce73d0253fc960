/*
 * Posts keyboard show and hide notifications and reads the end frame back out of them. The frame
 * travels in the user info under one key; a notification without user info or without that key
 * gives no frame.
 */
#include "platform/uikit/UIKeyboard.hpp"

#include "platform/uikit/UIScreen.hpp"

namespace platform {

std::optional<CGRect> keyboardEndFrame(const Notification& notification) {
    if (!notification.userInfo) {
        return std::nullopt;
    }
    if (const auto* frame = notification.userInfo->get<CGRect>(UIKeyboardFrameEndUserInfoKey)) {
        return *frame;
    }
    return std::nullopt;
}

void postKeyboardWillShow(double height) {
    const CGRect screen = UIScreen::main().bounds();
    // The keyboard sits at the bottom edge: on a 375 by 667 screen a height of 216 gives y 451.
    const CGRect frame{{0, screen.size.height - height}, {screen.size.width, height}};
    NotificationCenter::defaultCenter().post(UIKeyboardWillShowNotification,
                                             UserInfo{{UIKeyboardFrameEndUserInfoKey, frame}});
}

void postKeyboardWillHide() {
    const CGRect screen = UIScreen::main().bounds();
    // A zero-height frame at the bottom edge means that nothing is covered any more.
    const CGRect frame{{0, screen.size.height}, {screen.size.width, 0}};
    NotificationCenter::defaultCenter().post(UIKeyboardWillHideNotification,
                                             UserInfo{{UIKeyboardFrameEndUserInfoKey, frame}});
}

} // namespace platform
