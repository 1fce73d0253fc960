#pragma once

#include "platform/foundation/Timer.hpp"
#include "platform/media/IMAAVPlayerContentPlayhead.hpp"
#include "platform/media/IMAAdDisplayContainer.hpp"
#include "platform/media/IMAAdError.hpp"
#include "platform/media/IMAAdEvent.hpp"
#include "platform/media/IMAAdsRenderingSettings.hpp"
#include "platform/media/VASTDocument.hpp"
#include "platform/media/VMAPDocument.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class IMAAdsManager;
class IMAAdLayer;

class UIButton;
class UIViewController;

namespace media_detail {
class AdTracker;
class AdTagFetch;
} // namespace media_detail

// One break of a manager's schedule: when it plays, and its ads (ready) or the ad tag that gives
// them, asked for when the break is due.
struct IMAAdBreakPlan {
    VMAPTimeOffset timeOffset;
    std::optional<std::string> adTagUrl;
    std::vector<VASTLinearAd> ads;
};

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

// Plays the breaks of an ad schedule on the main run loop's clock: one VAST answer is a single break
// before the content; a VMAP schedule has a break before the content, breaks at times into it
// (watched on the content's playhead) and one after it (once the loader is told the content
// ended). A break whose ads come from an ad tag asks for it when it is due; one that cannot be
// fetched is told as AD_BREAK_FETCH_ERROR and the content goes on. Each break pauses the content
// and resumes it when it ends; ALL_ADS_COMPLETED follows the last. Each moment of an ad
// (impression and start, the quartiles, complete, skip, pause, resume, errors) sends the ad's
// tracking requests over HTTP when it happens, and tells the delegate, as is the ad's progress
// while it plays. Nothing is decoded: an ad lasts its declared duration. While an ad with a
// click-through plays, a "Learn More" button sits on the display container's view; it opens the
// click-through in the SDK's in-app browser over the rendering settings' presenting controller,
// with the ad paused, and tells the web opener delegate when the browser opens and closes.
class IMAAdsManager : public std::enable_shared_from_this<IMAAdsManager> {
public:
    IMAAdsManager(std::vector<VASTLinearAd> ads, std::shared_ptr<media_detail::AdTracker> tracker,
                  std::shared_ptr<IMAAdDisplayContainer> container = nullptr);
    IMAAdsManager(std::vector<IMAAdBreakPlan> breaks, std::shared_ptr<media_detail::AdTracker> tracker,
                  std::shared_ptr<IMAAdDisplayContainer> container,
                  std::shared_ptr<IMAAVPlayerContentPlayhead> playhead);
    ~IMAAdsManager();
    IMAAdsManager(const IMAAdsManager&) = delete;
    IMAAdsManager& operator=(const IMAAdsManager&) = delete;

    std::weak_ptr<IMAAdsManagerDelegate> delegate;

    // Readies the ads; the LOADED event follows on the main queue.
    void initialize(IMAAdsRenderingSettings settings = {});
    // Starts the schedule: a break before the content plays now (content pause is requested,
    // then its first ad starts); without one, content resume is requested at once.
    void start();
    // The content ended: the break after it plays (nothing when it has none).
    void contentComplete();
    void pause();
    void resume();
    // Skips the current ad once its skip offset has passed; otherwise nothing.
    void skip();
    // Drops the current break: content resume is requested if it had begun; later breaks of a
    // schedule still play. Before the start it drops the whole schedule.
    void discardAdBreak();
    // Ends everything at once; no more events.
    void destroy();
    // The ad was clicked: its click tracking is sent and CLICKED told; an ad with a click-through
    // address pauses and opens it in the in-app browser when a presenting controller is set.
    void clickThrough();
    // The in-app browser of the last click-through, while it shows.
    std::shared_ptr<UIViewController> webOpener() const { return webOpener_.lock(); }
    // The breaks of the schedule, in play order, and how many have begun (played or skipped).
    const std::vector<IMAAdBreakPlan>& breaks() const { return breaks_; }
    std::size_t breaksBegun() const { return nextBreak_; }

    IMAAdPlaybackInfo adPlaybackInfo() const;
    std::optional<IMAAd> currentAd() const;
    // The ads of the current (or last) break.
    const std::vector<VASTLinearAd>& ads() const { return ads_; }
    bool isDestroyed() const { return state_ == State::destroyed; }
    const IMAAdsRenderingSettings& renderingSettings() const { return settings_; }

private:
    // `content`: between breaks, the content plays; `fetching`: a due break's ads are asked for.
    enum class State { created, initialized, playing, paused, content, fetching, finished, destroyed };

    void playDueBreak(std::size_t index);
    void beginBreak();
    void enterContent();
    void watchContent();
    void stopWatching();
    void webOpenerClosed();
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

    std::vector<IMAAdBreakPlan> breaks_;
    std::size_t nextBreak_ = 0; // breaks before it have begun
    bool contentStarted_ = false;
    std::shared_ptr<IMAAVPlayerContentPlayhead> playhead_;
    std::shared_ptr<media_detail::AdTagFetch> fetch_;
    std::shared_ptr<Timer> watchTimer_; // repeats while the content plays between breaks
    std::shared_ptr<UIButton> learnMore_;
    std::weak_ptr<UIViewController> webOpener_;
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
