#pragma once

#include "platform/foundation/Timer.hpp"
#include "platform/media/AVPlayer.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform::media_detail {

// The playback of an AVPlayer: decides from the item's buffer whether the playhead moves,
// schedules the next moment something happens (a stall, the end, a time observer) on the run
// loop's clock, and tells the observers.
class PlayerEngine : public std::enable_shared_from_this<PlayerEngine> {
public:
    using TimeControlStatus = AVPlayer::TimeControlStatus;

    ~PlayerEngine();

    const std::shared_ptr<AVPlayerItem>& item() const { return item_; }
    void replaceItem(std::shared_ptr<AVPlayerItem> item);

    void setRate(double rate);
    double currentTime() const;
    void seek(double seconds, std::function<void(bool)> completion);
    void simulateEnd();

    AVPlayer::TimeObserverToken addPeriodic(double interval, std::function<void(CMTime)> block);
    AVPlayer::TimeObserverToken addBoundary(std::vector<double> times, std::function<void()> block);
    void removeObserver(AVPlayer::TimeObserverToken token);
    std::size_t observerCount() const { return observers_.size(); }

    ObservedValue<AVPlayer::Status> status{AVPlayer::Status::unknown};
    ObservedValue<double> rate{0.0};
    ObservedValue<TimeControlStatus> timeControlStatus{TimeControlStatus::paused};
    std::optional<std::string> waitingReason;
    bool muted = false;
    float volume = 1;
    AVPlayer::ActionAtItemEnd actionAtItemEnd = AVPlayer::ActionAtItemEnd::pause;
    // Set by a queue player: moves to its next item at the end of one.
    std::function<void()> advance;

    // Looks at the item and the clock again and acts on what changed.
    void reevaluate();

private:
    struct TimeObserver {
        AVPlayer::TimeObserverToken token = 0;
        double interval = 0; // periodic when > 0
        std::vector<double> times;
        std::function<void(CMTime)> periodic;
        std::function<void()> boundary;
    };

    void evaluateOnce();
    void fireCrossings(double from, double to);
    void fireJump(double time);
    void scheduleNext(double time, double effectiveRate);
    void reachedEnd(double time);
    void postItemNotification(const char* name);

    std::shared_ptr<AVPlayerItem> item_;
    std::vector<TimeObserver> observers_;
    AVPlayer::TimeObserverToken lastToken_ = 0;
    std::shared_ptr<Timer> eventTimer_;
    double observedUntil_ = 0; // item time up to which time observers were told
    bool endHandled_ = false;
    bool evaluating_ = false;
    bool jumping_ = false;
    bool evaluateAgain_ = false;
};

} // namespace platform::media_detail
