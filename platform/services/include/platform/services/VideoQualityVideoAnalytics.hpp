#pragma once

#include "platform/services/ServiceCall.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class AVPlayer;

// The video-quality service's monitor of one playback. Its calls are recorded by
// VideoQualityService; the player it watches and whether it was cleaned up can be read back.
class VideoQualityVideoAnalytics {
public:
    // `address`: what the player plays, reported with the call (the player layer sits above this one).
    void setPlayer(std::shared_ptr<AVPlayer> player, std::optional<std::string> address = std::nullopt);
    void reportPlaybackRequested(const ServiceParameters& contentInfo);
    void reportAdBreakStarted(int adPlayer, int adType, const ServiceParameters& adBreakInfo);
    void reportAdBreakEnded();
    void reportPlaybackEnded();
    void cleanup();

    const std::shared_ptr<AVPlayer>& player() const { return player_; }
    bool isCleanedUp() const { return cleanedUp_; }

private:
    std::shared_ptr<AVPlayer> player_;
    bool cleanedUp_ = false;
};

} // namespace platform
