#pragma once

#include "platform/uikit/Object.hpp"

namespace platform {
class UINavigationController;
}

namespace orvo {

// The page that hosts the mini radio player: the full player is pushed on its navigation
// controller, and it hears when the full player closes.
class MiniRadioPlayerViewControllerDelegate : public virtual platform::Object {
public:
    virtual platform::UINavigationController* hostNavigationController() = 0;
    virtual void radioPlayerDidFinish() = 0;
};

} // namespace orvo
