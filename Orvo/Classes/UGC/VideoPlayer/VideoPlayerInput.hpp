#pragma once

#include "platform/media/AVAsset.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/media/AVPlayerLayer.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// What a host opens the video with: the address, the player with its asset, item and layer, the
// height constraint of the video area and the screen that presents the full-screen player. Each
// is absent until a host gives it.
struct VideoPlayerInput {
    std::optional<std::string> url;
    std::shared_ptr<platform::AVPlayer> player;
    std::shared_ptr<platform::AVAsset> asset;
    std::shared_ptr<platform::AVPlayerItem> playerItem;
    std::shared_ptr<platform::AVPlayerLayer> playerLayer;
    std::shared_ptr<platform::NSLayoutConstraint> heightViewPlayer;
    platform::WeakRef<platform::UIViewController> delegate;
};

} // namespace orvo
