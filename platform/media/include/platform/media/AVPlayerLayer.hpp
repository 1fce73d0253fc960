#pragma once

#include "platform/media/AVPlayer.hpp"
#include "platform/uikit/CALayer.hpp"

#include <memory>
#include <string>

namespace platform {

// A layer that shows a player's video. Headless: it keeps its player, how the video fills it, and
// its depth among its sibling layers (lower is further back).
class AVPlayerLayer : public CALayer {
public:
    static constexpr const char* gravityResizeAspect = "AVLayerVideoGravityResizeAspect";
    static constexpr const char* gravityResizeAspectFill = "AVLayerVideoGravityResizeAspectFill";

    explicit AVPlayerLayer(std::shared_ptr<AVPlayer> player = nullptr) : player_(std::move(player)) {}

    const std::shared_ptr<AVPlayer>& player() const { return player_; }
    // Shows another player (none: the layer shows nothing).
    void setPlayer(std::shared_ptr<AVPlayer> player) { player_ = std::move(player); }

    std::string videoGravity = gravityResizeAspect;
    double zPosition = 0;

private:
    std::shared_ptr<AVPlayer> player_;
};

} // namespace platform
