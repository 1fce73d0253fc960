/*
 * Holds the shared screen and device objects, each with a reset to fixed phone defaults such as a
 * 390 by 844 screen at scale 3.
 */
#include "platform/uikit/UIScreen.hpp"

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/UIDevice.hpp"

namespace platform {

UIScreen& UIScreen::main() {
    static UIScreen screen;
    // A static is initialised once, so only the first call registers the reset. The lambda can
    // name the screen without capturing it because that is static too.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { screen.reset(); });
    return screen;
}

void UIScreen::configure(CGSize size, double scale, UIEdgeInsets safeAreaInsets) {
    size_ = size;
    scale_ = scale;
    safeArea_ = safeAreaInsets;
}

void UIScreen::setCaptured(bool captured) {
    if (captured == captured_) {
        return;
    }
    // Stored before the post, so an observer reads the new value; setting the same value again
    // posts nothing.
    captured_ = captured;
    NotificationCenter::defaultCenter().post(capturedDidChangeNotification);
}

void UIScreen::reset() {
    configure({390, 844}, 3, {47, 0, 34, 0});
    // Written directly, so a reset posts no notification.
    captured_ = false;
}

UIDevice& UIDevice::current() {
    static UIDevice device;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { device.reset(); });
    return device;
}

void UIDevice::reset() {
    idiom_ = UIUserInterfaceIdiom::phone;
    systemVersion_ = "16.0";
    model_ = "iPhone";
    name_ = "iPhone";
    orientation_ = UIDeviceOrientation::portrait;
}

} // namespace platform
