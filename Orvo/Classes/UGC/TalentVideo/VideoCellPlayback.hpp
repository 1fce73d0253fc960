#pragma once

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/media/AVPlayerLayer.hpp"
#include "platform/media/AVQueuePlayer.hpp"
#include "platform/media/KeyValueObservation.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIImageView.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class VideoCellHost;

// The playing part of a short-video cell: its own player for one video, the play state, the time
// labels and slider, the vote countdown, the 10-second skips, the controls overlay, fullscreen,
// close and the end of the video. It holds its cell weakly.
class VideoCellPlayback : public virtual platform::Object {
public:
    explicit VideoCellPlayback(VideoCellHost* cell);
    ~VideoCellPlayback() override;

    const std::shared_ptr<platform::AVQueuePlayer>& player() const { return player_; }
    bool isPlaying() const { return isPlaying_; }
    const std::shared_ptr<platform::Timer>& votetimer() const { return votetimer_; }

    // The video's layer on `surface`, which also takes the taps that show the controls.
    void attachLayer(platform::UIImageView& surface);
    void layout(double width, double height);
    void setupPlayer(const std::string& url);
    void pauseVideo();
    // Plays the shown video when it has an item; false without one.
    bool playIfLoaded();
    void playTapped();
    void backwardTapped();
    void forwardTapped();
    void sliderChanged();
    // The controls overlay for five seconds, or hidden at once.
    void showControls();
    void hideControls();
    void fullScreenTapped();
    void closeTapped();
    // Voting pauses a playing video.
    void pauseForVote();
    // The cell is reused: the vote button and countdown start over and the player is no longer
    // observed.
    void reuse();
    // The end of an item was announced: only the cell's own item counts.
    void contentDidFinishPlaying();

private:
    void makePlayer(const std::string& url);
    void stopObserving();
    void setupProgressSlider(platform::CMTime duration);
    void updatePlaybackTime(platform::CMTime time);
    void timeControlStatusChanged(platform::AVPlayer::TimeControlStatus status);
    void startVoteTimer();
    void updateTime();
    void enableVote();
    void showControlsForSeconds(double seconds);
    void rotateToPortrait();
    void seekAndPlay(bool forward);
    void setPlayImage(const char* name);

    platform::WeakRef<VideoCellHost> cell_;
    std::shared_ptr<platform::AVQueuePlayer> player_;
    std::shared_ptr<platform::AVPlayerLayer> videoLayer_;
    bool isPlaying_ = true;
    bool isPaused_ = false;
    std::int64_t totalTime_ = 0;
    std::shared_ptr<platform::Timer> autoclosePlayerControl_;
    std::shared_ptr<platform::Timer> votetimer_;
    platform::KeyValueObservation statusObservation_;
    platform::AVPlayer::TimeControlStatus observedStatus_ = platform::AVPlayer::TimeControlStatus::paused;
    platform::ObserverToken endObserver_;
};

} // namespace orvo
