#pragma once

#include "platform/uikit/UIViewController.hpp"

namespace orvo {

// The application's delegate (the application object) keeps the orientations the interface allows:
// lockOrientation sets them, the application asks for them.
class OrientationLockOwner {
public:
    virtual ~OrientationLockOwner() = default;

    unsigned orientationLock = platform::orientationPortrait;
};

} // namespace orvo
