#pragma once

#include "platform/foundation/Timer.hpp"
#include "platform/media/IMAAdDisplayContainer.hpp"
#include "platform/media/IMAAdError.hpp"
#include "platform/media/IMAAdEvent.hpp"
#include "platform/media/IMAAdsRenderingSettings.hpp"
#include "platform/media/VASTDocument.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class IMAAdsManager;
class IMAAdLayer;

namespace media_detail {
class AdTracker;
}

// The host of an ads manager (the content player's screen).
class IMAAdsManagerDelegate {
public:
    virtual ~IMAAdsManagerDelegate() = default;
    virtual void adsManagerDidReceiveAdEvent(IMAAdsManager& manager, const IMAAdEvent& event) = 0;
    virtual void adsManagerDidReceiveAdError(IMAAdsManager& manager, const IMAAdError& error) = 0;
    // Pause the content: an ad break begins.
    virtual void adsManagerDidRequestContentPause(IMAAdsManager& manager) = 0;
    // Play the content again: the ad break is over.
    virtual void adsManagerDidRequestContentResume(IMAAdsManager& manager) = 0;
    virtual void adsManagerAdPlaybackReady(IMAAdsManager&) {}
    virtual void adsManagerAdDidStartBuffering(IMAAdsManager&) {}
    // Where the playing ad is: seconds into it and its duration. Told every quarter second while
    // an ad plays, and once more with the time at the duration as the ad reaches its end.
    virtual void adsManagerAdDidProgressToTime(IMAAdsManager&, double /*mediaTime*/, double /*totalTime*/) {}
};

struct IMAAdPlaybackInfo {
    bool isPlaying = false;
    double currentMediaTime = 0; // seconds into the current ad
    double totalMediaTime = 0;   // the current ad's duration
};

// Plays the linear ads of one VAST answer as one break before the content, on the main run
// loop's clock. Each moment of an ad (impression and start, the quartiles, complete, skip, pause,
// resume, errors) sends the ad's tracking requests over HTTP when it happens, and tells the
// delegate, as is the ad's progress while it plays. Nothing is decoded or shown: an ad lasts its
// declared duration.
class IMAAdsManager : public std::enable_shared_from_this<IMAAdsManager> {
public:
    IMAAdsManager(std::vector<VASTLinearAd> ads, std::shared_ptr<media_detail::AdTracker> tracker,
                  std::shared_ptr<IMAAdDisplayContainer> container = nullptr);
    ~IMAAdsManager();
    IMAAdsManager(const IMAAdsManager&) = delete;
    IMAAdsManager& operator=(const IMAAdsManager&) = delete;

    std::weak_ptr<IMAAdsManagerDelegate> delegate;

    // Readies the ads; the LOADED event follows on the main queue.
    void initialize(IMAAdsRenderingSettings settings = {});
    // Starts the break: content pause is requested, then the first ad starts.
    void start();
    void pause();
    void resume();
    // Skips the current ad once its skip offset has passed; otherwise nothing.
    void skip();
    // Drops the break: no more ads; content resume is requested if the break had begun.
    void discardAdBreak();
    // Ends everything at once; no more events.
    void destroy();
    // The in-app browser of a click-through closed (or opened).
    void clickThrough();

    IMAAdPlaybackInfo adPlaybackInfo() const;
    std::optional<IMAAd> currentAd() const;
    const std::vector<VASTLinearAd>& ads() const { return ads_; }
    bool isDestroyed() const { return state_ == State::destroyed; }
    const IMAAdsRenderingSettings& renderingSettings() const { return settings_; }

private:
    enum class State { created, initialized, playing, paused, finished, destroyed };

    void beginAd(std::size_t index);
    void scheduleNextMoment();
    void reachMoment();
    void endAd(IMAAdEventType how);
    void finishBreak();
    double elapsed() const;
    void send(IMAAdEventType type);
    void track(const char* event);
    IMAAd describe(std::size_t index) const;
    std::shared_ptr<IMAAdsManagerDelegate> host() const;
    void cancelTimer();
    void startProgress();
    void stopProgress();
    void reportProgress(double time);
    void showLayer(bool shown);

    std::vector<VASTLinearAd> ads_;
    std::shared_ptr<media_detail::AdTracker> tracker_;
    IMAAdsRenderingSettings settings_;
    State state_ = State::created;
    bool breakBegan_ = false;
    std::size_t current_ = 0;
    int quartilesReached_ = 0; // 0..4: first quartile, midpoint, third quartile, complete
    double elapsedBefore_ = 0; // seconds played before the last resume
    double resumedAt_ = 0;     // clock time of the last (re)start
    std::shared_ptr<Timer> timer_;
    std::shared_ptr<Timer> progressTimer_; // repeats while an ad plays
    std::shared_ptr<IMAAdDisplayContainer> container_;
    std::shared_ptr<IMAAdLayer> layer_;
};

} // namespace platform
