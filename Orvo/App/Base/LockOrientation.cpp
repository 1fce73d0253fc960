/*
 * Keeps the allowed orientations in the delegate's orientationLock, which lockOrientation writes
 * and interfaceIsLandscape reads. The mask is stored before the device is turned and the windows
 * are marked for layout, so that layout finds the new lock.
 */
#include "App/AppDelegate.hpp"
#include "App/Base/BaseViewController.hpp"

#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIDevice.hpp"

namespace orvo {

void lockOrientation(unsigned mask, platform::UIDeviceOrientation orientation) {
    if (auto* delegate = AppDelegate::current()) {
        delegate->orientationLock = mask;
    }
    platform::UIDevice::current().setOrientation(orientation);
    // Rotation to the device orientation: the windows lay out again for the allowed orientations.
    for (auto* window : platform::UIApplication::shared().windows()) {
        window->setNeedsLayout();
    }
}

bool interfaceIsLandscape() {
    const auto* delegate = AppDelegate::current();
    const unsigned lock = delegate ? delegate->orientationLock : platform::orientationPortrait;
    // Landscape only if neither portrait bit is set; a mask allowing both kinds, or no delegate,
    // gives false.
    return (lock & (platform::orientationPortrait | platform::orientationPortraitUpsideDown)) == 0;
}

} // namespace orvo
