#pragma once

#include "platform/media/AVPlayerLayer.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The player page's own views, made when its view loads: the video with its surface (the player's
// layer, filling the video's view), the view the ads draw into, the loading indicator and the
// error label. The controls overlay, the banner and the ad controls
// keep their own.
struct NPlayerOutlets {
    std::shared_ptr<platform::UIView> playerView;
    std::shared_ptr<platform::AVPlayerLayer> videoSurface;
    std::shared_ptr<platform::UIView> adsRollPlayerView;
    std::shared_ptr<platform::UIActivityIndicatorView> loadingActivity;
    std::shared_ptr<platform::UILabel> lblErrorMessage;
};

} // namespace orvo
