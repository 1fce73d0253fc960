/*
 * Turns the interface to an orientation and tells whether it is held in landscape, both through
 * the mask kept by the application's delegate. The mask is stored before the device turns, so the
 * layout requests and the posted notification come with the new limits already in place.
 */
#include "ScreenKit/Base/BaseViewController.hpp"
#include "ScreenKit/Base/OrientationChange.hpp"
#include "ScreenKit/Base/OrientationLockOwner.hpp"

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIDevice.hpp"

namespace orvo {

namespace {

OrientationLockOwner* orientationLockOwner() {
    return dynamic_cast<OrientationLockOwner*>(platform::UIApplication::shared().delegate());
}

} // namespace

void lockOrientation(unsigned mask, platform::UIDeviceOrientation orientation) {
    if (auto* owner = orientationLockOwner()) {
        owner->orientationLock = mask;
    }
    auto& device = platform::UIDevice::current();
    // Compared before setOrientation changes the device's value; asking for the orientation it
    // already has posts nothing.
    const bool turned = device.orientation() != orientation;
    device.setOrientation(orientation);
    // Rotation to the device orientation: the windows lay out again for the allowed orientations.
    for (auto* window : platform::UIApplication::shared().windows()) {
        window->setNeedsLayout();
    }
    if (turned) {
        platform::NotificationCenter::defaultCenter().post(kDeviceOrientationDidChangeNotification);
    }
}

bool interfaceIsLandscape() {
    const auto* owner = orientationLockOwner();
    const unsigned lock = owner ? owner->orientationLock : platform::orientationPortrait;
    // Landscape means that neither portrait bit is set, so a mask that mixes portrait and
    // landscape counts as not landscape.
    return (lock & (platform::orientationPortrait | platform::orientationPortraitUpsideDown)) == 0;
}

} // namespace orvo
