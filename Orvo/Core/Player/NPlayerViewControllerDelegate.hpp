#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// The host's callbacks for the player's buttons.
class NPlayerViewControllerDelegate : public virtual platform::Object {
public:
    virtual ~NPlayerViewControllerDelegate() = default;

    // The session has ended and the screen turned to portrait before this is called.
    virtual void playerDidTapBack() = 0;
    // The orientation is already locked to the other one.
    virtual void playerDidTapFullscreen() = 0;
    virtual void playerDidTapNext() = 0;
    virtual void playerDidTapPrev() = 0;
};

} // namespace orvo
