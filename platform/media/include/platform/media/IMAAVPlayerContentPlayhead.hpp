#pragma once

#include "platform/media/AVPlayer.hpp"

#include <memory>

namespace platform {

// Tells the SDK where the content is: the time of a content player (held weakly).
class IMAAVPlayerContentPlayhead {
public:
    explicit IMAAVPlayerContentPlayhead(const std::shared_ptr<AVPlayer>& player) : player_(player) {}

    // Seconds into the content; 0 when the player is gone.
    double currentTime() const {
        auto player = player_.lock();
        return player ? player->currentTime().seconds() : 0;
    }

private:
    std::weak_ptr<AVPlayer> player_;
};

} // namespace platform
