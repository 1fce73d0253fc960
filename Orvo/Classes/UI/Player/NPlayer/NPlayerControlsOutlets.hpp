#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UISlider.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <vector>

namespace orvo {

// The controls overlay's views, made when it is installed: the overlay with its buttons, the live
// badge, the title, the time row and slider, the round skip indicators beside it, and the taps of
// the video and of the overlay (single: overlay on and off; double: skip).
struct NPlayerControlsOutlets {
    std::shared_ptr<platform::UIView> playerControl;
    std::shared_ptr<platform::UIButton> btnPlay;
    std::shared_ptr<platform::UISlider> progressSlider;
    std::shared_ptr<platform::UILabel> lblDuration;
    std::shared_ptr<platform::UILabel> lblTotalDuration;
    std::shared_ptr<platform::UIButton> btnBackPlayer;
    std::shared_ptr<platform::UIButton> btnFullscreen;
    std::shared_ptr<platform::UIButton> btnNext;
    std::shared_ptr<platform::UIButton> btnPrev;
    std::shared_ptr<platform::UIButton> btnLive;
    std::shared_ptr<platform::UIView> bulletLive;
    std::shared_ptr<platform::UIImageView> settingImage;
    std::shared_ptr<platform::UILabel> titlePlayer;
    std::shared_ptr<platform::UIView> forwardRoundView;
    std::shared_ptr<platform::UIView> backwardRoundView;
    std::vector<std::shared_ptr<platform::UITapGestureRecognizer>> singleTaps;
    std::vector<std::shared_ptr<platform::UITapGestureRecognizer>> doubleTaps;
};

} // namespace orvo
