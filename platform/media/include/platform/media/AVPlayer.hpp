#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/media/AVPlayerItem.hpp"

#include <memory>
#include <optional>

namespace platform {

// A player of one media address, or of none yet. Headless: it keeps the address it was given and
// whether it plays; the host ends the media with simulatePlayToEnd().
class AVPlayer {
public:
    AVPlayer() = default;
    explicit AVPlayer(URL url) : url_(url), item_(std::make_shared<AVPlayerItem>(std::move(url))) {}

    const std::optional<URL>& url() const { return url_; }
    const std::shared_ptr<AVPlayerItem>& currentItem() const { return item_; }

    void play() { rate_ = 1; }
    void pause() { rate_ = 0; }
    void seekToStart() { position_ = 0; }
    double rate() const { return rate_; }
    double position() const { return position_; }

    // The media reached its end: playing stops and the item's end is announced.
    void simulatePlayToEnd();

private:
    std::optional<URL> url_;
    std::shared_ptr<AVPlayerItem> item_;
    double rate_ = 0;
    double position_ = 0;
};

} // namespace platform
