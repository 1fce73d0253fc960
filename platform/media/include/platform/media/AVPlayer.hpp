#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/media/KeyValueObservation.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace media_detail {
class PlayerEngine;
}

// A player of one item at a time. The playhead moves with `rate` on the main run loop's clock
// (the virtual clock in tests), but never past what the item has fetched: when it reaches the end
// of the buffer playback stalls (waiting, the item's playback-stalled notification) and resumes by
// itself when the next segment arrives. At the end of an item the did-play-to-end notification is
// posted and the player pauses (actionAtItemEnd). Nothing is decoded or shown.
//
// Use from the main thread. Blocks and observers run on the main queue.
class AVPlayer {
public:
    enum class Status { unknown, readyToPlay, failed };
    enum class TimeControlStatus { paused, waitingToPlayAtSpecifiedRate, playing };
    enum class ActionAtItemEnd { advance, pause, none };

    static constexpr const char* waitingToMinimizeStallsReason = "AVPlayerWaitingToMinimizeStallsReason";
    static constexpr const char* waitingWithNoItemToPlayReason = "AVPlayerWaitingWithNoItemToPlayReason";

    // Returned by the add…TimeObserver calls; hand it back to removeTimeObserver.
    using TimeObserverToken = std::uint64_t;

    AVPlayer();
    explicit AVPlayer(URL url);
    explicit AVPlayer(std::shared_ptr<AVPlayerItem> item);
    virtual ~AVPlayer();
    AVPlayer(const AVPlayer&) = delete;
    AVPlayer& operator=(const AVPlayer&) = delete;

    // The address of the current item, if any.
    std::optional<URL> url() const;
    const std::shared_ptr<AVPlayerItem>& currentItem() const;
    void replaceCurrentItem(std::shared_ptr<AVPlayerItem> item);

    void play() { setRate(1); }
    void pause() { setRate(0); }
    void setRate(double rate);
    double rate() const;
    Status status() const;
    TimeControlStatus timeControlStatus() const;
    std::optional<std::string> reasonForWaitingToPlay() const;

    CMTime currentTime() const;
    // Clamped to the item's seekable range; the segments from there are fetched again. The
    // completion gets true once the playhead has landed, false when another seek came first.
    void seek(CMTime time, std::function<void(bool finished)> completion = {});
    void seek(CMTime time, CMTime toleranceBefore, CMTime toleranceAfter,
              std::function<void(bool finished)> completion = {});
    void seekToStart() { seek(CMTime::zero()); }

    void setMuted(bool muted);
    bool isMuted() const;
    void setVolume(float volume);
    float volume() const;
    void setActionAtItemEnd(ActionAtItemEnd action);
    ActionAtItemEnd actionAtItemEnd() const;

    // `block` runs each time the playhead passes a multiple of `interval` while playing, and when
    // the time jumps (a seek lands), with the time.
    TimeObserverToken addPeriodicTimeObserver(CMTime interval, std::function<void(CMTime)> block);
    // `block` runs each time playback passes one of `times` (not when a seek jumps over it).
    TimeObserverToken addBoundaryTimeObserver(std::vector<CMTime> times, std::function<void()> block);
    void removeTimeObserver(TimeObserverToken token);
    std::size_t timeObserverCount() const;

    [[nodiscard]] KeyValueObservation observeStatus(std::function<void(Status)> block, bool initial = false);
    [[nodiscard]] KeyValueObservation observeRate(std::function<void(double)> block, bool initial = false);
    [[nodiscard]] KeyValueObservation observeTimeControlStatus(std::function<void(TimeControlStatus)> block,
                                                               bool initial = false);

    // Hosts and tests: the current item reaches its end now (playing stops, the end is announced).
    void simulatePlayToEnd();

protected:
    media_detail::PlayerEngine& engine() const { return *engine_; }

private:
    std::shared_ptr<media_detail::PlayerEngine> engine_;
};

} // namespace platform
