#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The views over a playing ad, made when they are installed: the two transparent tap layers and
// the ad's play and back buttons.
struct NPlayerAdControlsOutlets {
    std::shared_ptr<platform::UIView> adsTapGestureListenerView;
    std::shared_ptr<platform::UIView> adsTapGestureListener2View;
    std::shared_ptr<platform::UIButton> adsPlayButton;
    std::shared_ptr<platform::UIButton> adsBackButton;
};

} // namespace orvo
