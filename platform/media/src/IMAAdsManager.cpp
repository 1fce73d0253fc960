/*
 * Plays a schedule of ad breaks around the content, as a state machine that moves from created
 * through initialized to fetching, playing, paused and content, and ends finished or destroyed. A
 * break that is due gets its ads from its plan or its tag, then plays them one after another, and
 * the content resumes. Timers on the main run loop drive the quartiles, the progress reports and
 * the watch on the content's playhead. The host may pause, skip, discard or destroy from inside a
 * callback, so state is checked again after many of them. initialize() has to come before start(),
 * and the object must be owned by a shared_ptr.
 */
#include "platform/media/IMAAdsManager.hpp"

#include "AdTagFetch.hpp"
#include "AdTracker.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/media/IMAAdLayer.hpp"
#include "platform/media/IMAWebOpenerViewController.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIView.hpp"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The moments of an ad after its start, as fractions of its duration.
constexpr std::array<double, 4> kMoments{0.25, 0.5, 0.75, 1.0};
// Runs parallel to kMoments and kMomentTracking, all indexed by quartilesReached_. For a 20 s ad
// the moments fall at 5, 10, 15 and 20 s. COMPLETE has to stay last, since reachMoment() ends the
// ad there.
constexpr std::array<IMAAdEventType, 4> kMomentEvents{
    IMAAdEventType::FIRST_QUARTILE, IMAAdEventType::MIDPOINT, IMAAdEventType::THIRD_QUARTILE,
    IMAAdEventType::COMPLETE};
constexpr std::array<const char*, 4> kMomentTracking{"firstQuartile", "midpoint", "thirdQuartile",
                                                     "complete"};
// How often a playing ad reports its progress, and how often the content's playhead is looked at
// for a break that is due, in seconds.
constexpr double kProgressInterval = 0.25;
// A timed break can therefore begin about a quarter of a second after its offset.
constexpr double kWatchInterval = 0.25;

bool isWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

// The media file the ad plays: the first progressive one over http(s), else any over http(s).
const VASTMediaFile* playableMedia(const VASTLinearAd& ad) {
    // Holds the first web file as a fallback while the search goes on. With a streaming https file
    // followed by a progressive https one, the second is returned. The pointer goes into the ad's
    // own list and is valid only as long as that list is.
    const VASTMediaFile* any = nullptr;
    for (const VASTMediaFile& file : ad.mediaFiles) {
        if (!isWebAddress(file.url)) {
            continue;
        }
        if (file.delivery == "progressive") {
            return &file;
        }
        any = any != nullptr ? any : &file;
    }
    return any;
}

double clockNow() {
    return RunLoop::main().now();
}

// A VAST answer's schedule: its ads as one break before the content; none without ads.
std::vector<IMAAdBreakPlan> oneBreakBefore(std::vector<VASTLinearAd> ads) {
    std::vector<IMAAdBreakPlan> breaks;
    if (!ads.empty()) {
        breaks.push_back({{}, std::nullopt, std::move(ads)});
    }
    return breaks;
}

} // namespace

const char* imaAdEventTypeName(IMAAdEventType type) {
    switch (type) {
    case IMAAdEventType::AD_BREAK_READY:
        return "AD_BREAK_READY";
    case IMAAdEventType::AD_BREAK_FETCH_ERROR:
        return "AD_BREAK_FETCH_ERROR";
    case IMAAdEventType::AD_BREAK_ENDED:
        return "AD_BREAK_ENDED";
    case IMAAdEventType::AD_BREAK_STARTED:
        return "AD_BREAK_STARTED";
    case IMAAdEventType::ALL_ADS_COMPLETED:
        return "ALL_ADS_COMPLETED";
    case IMAAdEventType::CLICKED:
        return "CLICKED";
    case IMAAdEventType::COMPLETE:
        return "COMPLETE";
    case IMAAdEventType::FIRST_QUARTILE:
        return "FIRST_QUARTILE";
    case IMAAdEventType::LOADED:
        return "LOADED";
    case IMAAdEventType::MIDPOINT:
        return "MIDPOINT";
    case IMAAdEventType::PAUSE:
        return "PAUSE";
    case IMAAdEventType::RESUME:
        return "RESUME";
    case IMAAdEventType::SKIPPED:
        return "SKIPPED";
    case IMAAdEventType::STARTED:
        return "STARTED";
    case IMAAdEventType::TAPPED:
        return "TAPPED";
    case IMAAdEventType::THIRD_QUARTILE:
        return "THIRD_QUARTILE";
    }
    // Reached only by a value that matches none of the cases above.
    return "UNKNOWN";
}

// Wraps the ads in a schedule of one break, which needs no playhead because it is not tied to a
// time in the content.
IMAAdsManager::IMAAdsManager(std::vector<VASTLinearAd> ads, std::shared_ptr<media_detail::AdTracker> tracker,
                             std::shared_ptr<IMAAdDisplayContainer> container)
    : IMAAdsManager(oneBreakBefore(std::move(ads)), std::move(tracker), std::move(container), nullptr) {}

IMAAdsManager::IMAAdsManager(std::vector<IMAAdBreakPlan> breaks,
                             std::shared_ptr<media_detail::AdTracker> tracker,
                             std::shared_ptr<IMAAdDisplayContainer> container,
                             std::shared_ptr<IMAAVPlayerContentPlayhead> playhead)
    : breaks_(std::move(breaks)), playhead_(std::move(playhead)),
      fetch_(std::make_shared<media_detail::AdTagFetch>()), tracker_(std::move(tracker)),
      container_(std::move(container)) {
    // Filled in early so that the LOADED event can describe the first ad. The ads are copied,
    // since playDueBreak() reads them from the plan again.
    if (!breaks_.empty() && breaks_.front().timeOffset.kind == VMAPTimeOffset::Kind::start) {
        ads_ = breaks_.front().ads;
    }
}

// Cleans up without telling the host. The timers and the fetch callback hold only weak pointers,
// so a late one finds nothing to act on.
IMAAdsManager::~IMAAdsManager() {
    cancelTimer();
    stopProgress();
    stopWatching();
    fetch_->cancel();
    if (learnMore_) {
        learnMore_->removeFromSuperview();
    }
    if (layer_) {
        layer_->removeFromSuperlayer();
    }
}

// Can be called repeatedly: hiding twice does nothing more, and showing keeps a layer that already
// exists. Without a container the break still runs, only with no layer or button.
void IMAAdsManager::showLayer(bool shown) {
    if (!shown) {
        if (layer_) {
            layer_->removeFromSuperlayer();
            layer_.reset();
        }
        if (learnMore_) {
            learnMore_->removeFromSuperview();
            learnMore_.reset();
        }
        return;
    }
    if (layer_ || !container_ || !container_->adContainer()) {
        return;
    }
    auto& view = *container_->adContainer();
    layer_ = std::make_shared<IMAAdLayer>(weak_from_this());
    view.layer()->addSublayer(layer_);
    // The SDK's own control over the ad: its click-through, in the bottom trailing corner.
    learnMore_ = std::make_shared<UIButton>();
    learnMore_->setTitle("Learn More");
    learnMore_->setTitleColor(UIColor::white());
    learnMore_->setBackgroundColor(UIColor::rgba(0, 0, 0, 0.6));
    learnMore_->setAccessibilityIdentifier("ima.learnMore");
    learnMore_->setAutoresizingMask(flexibleLeftMargin | flexibleTopMargin);
    const auto bounds = view.bounds();
    // Leaves 8 points to the right and below: in a 320 x 180 view the button starts at (204, 144)
    // and ends at (312, 172). The flexible left and top margins keep it in that corner when the
    // view is resized.
    learnMore_->setFrame({bounds.size.width - 116, bounds.size.height - 36, 108, 28});
    std::weak_ptr<IMAAdsManager> weak = weak_from_this();
    // The manager owns the button, so a strong capture here would form a cycle and keep both
    // alive.
    learnMore_->addAction(touchUpInside, [weak](UIControl&) {
        if (auto self = weak.lock()) {
            self->clickThrough();
        }
    });
    // Covers the ad that is current when the button is made; beginAd() updates it for the ads that
    // follow.
    learnMore_->setHidden(!(current_ < ads_.size() && ads_[current_].clickThrough));
    view.addSubview(learnMore_);
}

// Delegate calls go through here, so that destroy() silences the manager at once, even when it is
// called from inside a host callback.
std::shared_ptr<IMAAdsManagerDelegate> IMAAdsManager::host() const {
    return state_ == State::destroyed ? nullptr : delegate.lock();
}

void IMAAdsManager::initialize(IMAAdsRenderingSettings settings) {
    if (state_ != State::created) {
        return;
    }
    settings_ = std::move(settings);
    state_ = State::initialized;
    std::weak_ptr<IMAAdsManager> weak = weak_from_this();
    // Sent on a later turn of the run loop, so initialize() returns before the host hears of it.
    // If start() or discardAdBreak() has moved the state on by then, LOADED is not sent.
    RunLoop::main().async([weak] {
        auto self = weak.lock();
        if (self && self->state_ == State::initialized) {
            self->send(IMAAdEventType::LOADED);
        }
    });
}

void IMAAdsManager::start() {
    if (state_ != State::initialized || breaks_.empty()) {
        return;
    }
    // A host callback further down may release the last outside reference; this one keeps the
    // manager alive until the method returns.
    auto keep = shared_from_this();
    if (breaks_.front().timeOffset.kind == VMAPTimeOffset::Kind::start) {
        playDueBreak(0);
    } else {
        enterContent();
    }
}

// Heeded only between breaks or before start(); while an ad is being fetched or played the call is
// ignored. It looks for the first end break still ahead and passes over timed ones: with breaks at
// start, 30 s and end and nextBreak_ at 1, it plays index 2.
void IMAAdsManager::contentComplete() {
    if (state_ != State::content && state_ != State::initialized) {
        return;
    }
    stopWatching();
    auto keep = shared_from_this();
    for (std::size_t index = nextBreak_; index < breaks_.size(); ++index) {
        if (breaks_[index].timeOffset.kind == VMAPTimeOffset::Kind::end) {
            playDueBreak(index);
            return;
        }
    }
    // No end break is left, so the remaining timed breaks are given up. Moving past them makes
    // finishBreak() treat the schedule as over and send ALL_ADS_COMPLETED.
    nextBreak_ = breaks_.size();
    finishBreak();
}

// Break `index` is due: its ads play now, or once its ad tag has answered.
void IMAAdsManager::playDueBreak(std::size_t index) {
    stopWatching();
    // Moved on before anything plays, so neither this break nor the ones before it can come due
    // again, and finishBreak() can tell whether this was the last.
    nextBreak_ = index + 1;
    const IMAAdBreakPlan& plan = breaks_[index];
    // Inline ads win over a tag. With neither, the ad list is empty and beginBreak() finishes the
    // break at once.
    if (!plan.adTagUrl || !plan.ads.empty()) {
        ads_ = plan.ads;
        beginBreak();
        return;
    }
    state_ = State::fetching;
    std::weak_ptr<IMAAdsManager> weak = weak_from_this();
    fetch_->fetch(*plan.adTagUrl, [weak](std::optional<std::string> body, const IMAAdError& error) {
        auto self = weak.lock();
        // An answer counts only while the manager still waits for it; discardAdBreak() or
        // destroy() may have moved it on.
        if (!self || self->state_ != State::fetching) {
            return;
        }
        std::string problem = error.message;
        if (body) {
            VASTReadResult read = VASTReader::read(*body);
            if (read.ok() && !read.document->ads.empty()) {
                self->ads_ = std::move(read.document->ads);
                self->beginBreak();
                return;
            }
            problem = read.ok() ? "The VAST answer has no ads."
                                : "The VAST answer is malformed: " + read.error + ".";
            // A readable answer without ads has its error addresses pinged; a failed fetch or a
            // malformed answer goes straight to the event below.
            if (read.ok()) {
                self->tracker_->ping(read.document->errors,
                                     static_cast<int>(IMAErrorCode::VAST_EMPTY_RESPONSE));
            }
        }
        // The content goes on without this break.
        self->ads_.clear();
        // The ads were cleared first, so this event describes no ad left over from an earlier
        // break. The host may discard or destroy while handling it, hence the check that follows.
        self->send(IMAAdEventType::AD_BREAK_FETCH_ERROR);
        if (self->state_ == State::fetching) {
            self->finishBreak();
        }
    });
}

void IMAAdsManager::beginBreak() {
    // A break without ads never asks the host to pause the content.
    if (ads_.empty()) {
        finishBreak();
        return;
    }
    auto keep = shared_from_this();
    breakBegan_ = true;
    current_ = 0;
    state_ = State::playing;
    showLayer(true);
    if (auto host = this->host()) {
        host->adsManagerDidRequestContentPause(*this);
    }
    // The host may have discarded the break or destroyed the manager while pausing the content.
    if (state_ == State::playing) {
        beginAd(0);
    }
}

// Between breaks: the content plays (asked for once, when no break came before it) and the
// playhead is watched for the next break at a time.
void IMAAdsManager::enterContent() {
    state_ = State::content;
    if (!contentStarted_) {
        contentStarted_ = true;
        auto keep = shared_from_this();
        if (auto host = this->host()) {
            host->adsManagerDidRequestContentResume(*this);
        }
        // The resume callback may have changed the state, for example by reporting the content
        // complete, and watching would then be wrong.
        if (state_ != State::content) {
            return;
        }
    }
    watchContent();
}

// Runs a timer only while a timed break is left and a playhead can be read. Without a playhead
// timed breaks do not come due, but an end break still plays through contentComplete().
void IMAAdsManager::watchContent() {
    stopWatching();
    const bool timedBreakLeft = std::any_of(
        breaks_.begin() + static_cast<std::ptrdiff_t>(std::min(nextBreak_, breaks_.size())), breaks_.end(),
        [](const IMAAdBreakPlan& plan) { return plan.timeOffset.kind == VMAPTimeOffset::Kind::time; });
    if (!timedBreakLeft || !playhead_) {
        return;
    }
    std::weak_ptr<IMAAdsManager> weak = weak_from_this();
    watchTimer_ = RunLoop::main().scheduleTimer(kWatchInterval, true, [weak](Timer&) {
        auto self = weak.lock();
        if (!self || self->state_ != State::content) {
            return;
        }
        const double now = self->playhead_->currentTime();
        // The last break whose time has come plays; earlier ones passed over (a seek) do not.
        std::optional<std::size_t> due;
        for (std::size_t index = self->nextBreak_; index < self->breaks_.size(); ++index) {
            const auto& offset = self->breaks_[index].timeOffset;
            // Keeps the last match by index, so it relies on the breaks standing in time order.
            // With breaks at 30 and 60 s and a seek from 10 to 70 s, the one at 60 s plays and the
            // one at 30 s is dropped.
            if (offset.kind == VMAPTimeOffset::Kind::time && offset.seconds <= now) {
                due = index;
            }
        }
        if (due) {
            self->playDueBreak(*due);
        }
    });
}

void IMAAdsManager::stopWatching() {
    if (watchTimer_) {
        watchTimer_->invalidate();
        watchTimer_.reset();
    }
}

// Starts the ad's clock from zero, then either passes over an ad that cannot play or reports its
// start. The tracking pings go out before the host is told that playback is ready.
void IMAAdsManager::beginAd(std::size_t index) {
    current_ = index;
    quartilesReached_ = 0;
    elapsedBefore_ = 0;
    resumedAt_ = clockNow();
    const VASTLinearAd& ad = ads_[index];
    // A duration of zero or less is refused too, since each moment is a fraction of it and would
    // be due at once.
    if (playableMedia(ad) == nullptr || ad.duration <= 0) {
        tracker_->ping(ad.errors, static_cast<int>(IMAErrorCode::VAST_LINEAR_ASSET_MISMATCH));
        if (auto host = this->host()) {
            host->adsManagerDidReceiveAdError(
                *this, {IMAErrorType::adPlayingFailed, IMAErrorCode::VAST_LINEAR_ASSET_MISMATCH,
                        "The ad \"" + ad.id + "\" has no media file it can play."});
        }
        if (state_ == State::playing) {
            // AD_BREAK_ENDED serves as a marker here: endAd() sends no event for it and just moves
            // to the next ad or finishes the break.
            endAd(IMAAdEventType::AD_BREAK_ENDED);
        }
        return;
    }
    if (learnMore_) {
        learnMore_->setHidden(!ad.clickThrough);
    }
    tracker_->ping(ad.impressions);
    track("creativeView");
    track("start");
    if (auto host = this->host()) {
        host->adsManagerAdPlaybackReady(*this);
    }
    send(IMAAdEventType::STARTED);
    // The host may have paused, skipped or discarded in the callbacks above. The index is compared
    // as well, because after a skip the next ad is already playing with timers of its own.
    if (state_ == State::playing && current_ == index) {
        scheduleNextMoment();
        startProgress();
    }
}

// Time banked by earlier stretches plus the running one. An ad that played 4 s, was paused, and
// has run for 2 s since gives 6; during the pause the second part is 0.
double IMAAdsManager::elapsed() const {
    return elapsedBefore_ + (state_ == State::playing ? clockNow() - resumedAt_ : 0);
}

void IMAAdsManager::scheduleNextMoment() {
    cancelTimer();
    const double duration = ads_[current_].duration;
    // For a 20 s ad with one moment reached and 7 s elapsed, the midpoint is due at 10 s and the
    // timer waits 3 s. Working from elapsed() keeps late timers from adding up, and a moment
    // already past fires with no wait.
    const double due = kMoments[static_cast<std::size_t>(quartilesReached_)] * duration;
    std::weak_ptr<IMAAdsManager> weak = weak_from_this();
    timer_ = RunLoop::main().scheduleTimer(std::max(0.0, due - elapsed()), false, [weak](Timer&) {
        if (auto self = weak.lock(); self && self->state_ == State::playing) {
            // This timer has fired, so its handle is dropped before reachMoment() stores the next
            // one.
            self->timer_.reset();
            self->reachMoment();
        }
    });
}

void IMAAdsManager::reachMoment() {
    auto keep = shared_from_this();
    // Counted before anyone is told, so a pause and resume from inside the event schedules the
    // following moment, not this one again.
    const auto moment = static_cast<std::size_t>(quartilesReached_++);
    const std::size_t ad = current_;
    track(kMomentTracking[moment]);
    // The last moment reports the full duration as progress, since the progress timer stays silent
    // at the end, and leaves the COMPLETE event to endAd().
    if (kMomentEvents[moment] == IMAAdEventType::COMPLETE) {
        stopProgress();
        reportProgress(ads_[ad].duration);
        endAd(IMAAdEventType::COMPLETE);
        return;
    }
    send(kMomentEvents[moment]);
    if (state_ == State::playing && current_ == ad) {
        scheduleNextMoment();
    }
}

// Common end of an ad, whether completed, skipped or unplayable: it sends the event, then goes to
// the next ad or closes the break.
void IMAAdsManager::endAd(IMAAdEventType how) {
    cancelTimer();
    stopProgress();
    const std::size_t ended = current_;
    if (how != IMAAdEventType::AD_BREAK_ENDED) {
        send(how);
    }
    if (state_ != State::playing && state_ != State::paused) {
        return; // the host ended the break meanwhile
    }
    // The host's reaction to the event already moved to another ad; advancing again would drop
    // that one.
    if (current_ != ended) {
        return;
    }
    if (ended + 1 < ads_.size()) {
        // A pause made while handling the event does not carry over: the next ad starts playing.
        state_ = State::playing;
        beginAd(ended + 1);
    } else {
        finishBreak();
    }
}

// The break is over: the content resumes; after the last break of the schedule (or once the
// content has ended and no break is left) every ad is complete.
void IMAAdsManager::finishBreak() {
    cancelTimer();
    stopProgress();
    showLayer(false);
    auto keep = shared_from_this();
    // The content resumes after a break that held it, and starts when no break came before it.
    const bool resume = state_ == State::playing || state_ == State::paused || !contentStarted_;
    // nextBreak_ already points past the break just ended, so with three breaks it is 1 after the
    // first and 3 after the last.
    const bool last = nextBreak_ >= breaks_.size();
    state_ = last ? State::finished : State::content;
    contentStarted_ = true;
    // Worked out from the state before it changed. A later break whose fetch failed never paused
    // the content, so no resume is asked for; a failed first break does ask, as the content has
    // not started yet.
    if (resume) {
        if (auto host = this->host()) {
            host->adsManagerDidRequestContentResume(*this);
        }
    }
    // The state is checked again because the host may have destroyed the manager while resuming
    // the content.
    if (last && state_ == State::finished) {
        send(IMAAdEventType::ALL_ADS_COMPLETED);
    } else if (!last && state_ == State::content) {
        watchContent();
    }
}

void IMAAdsManager::pause() {
    if (state_ != State::playing) {
        return;
    }
    // Banked while the state is still playing, because elapsed() stops reading the clock once it
    // is paused.
    elapsedBefore_ = elapsed();
    state_ = State::paused;
    cancelTimer();
    stopProgress();
    track("pause");
    send(IMAAdEventType::PAUSE);
}

void IMAAdsManager::resume() {
    if (state_ != State::paused) {
        return;
    }
    state_ = State::playing;
    // Restarts the running stretch from now, so the time spent paused does not count toward the
    // ad.
    resumedAt_ = clockNow();
    track("resume");
    send(IMAAdEventType::RESUME);
    if (state_ == State::playing) {
        scheduleNextMoment();
        startProgress();
    }
}

void IMAAdsManager::skip() {
    if (state_ != State::playing && state_ != State::paused) {
        return;
    }
    const VASTLinearAd& ad = ads_[current_];
    // With an offset of 5 s, a call at 4.9 s does nothing and one at 5 s goes through. An ad
    // without an offset cannot be skipped.
    if (!ad.skipOffset || elapsed() < *ad.skipOffset) {
        return;
    }
    auto keep = shared_from_this();
    elapsedBefore_ = elapsed();
    state_ = State::playing;
    track("skip");
    endAd(IMAAdEventType::SKIPPED);
}

// What happens depends on the state: before start() the whole schedule is dropped without a word
// to the host, during a fetch only that break is given up, and a break under way hands the screen
// back to the content.
void IMAAdsManager::discardAdBreak() {
    if (state_ == State::destroyed || state_ == State::finished || state_ == State::content) {
        return;
    }
    cancelTimer();
    stopProgress();
    if (state_ == State::created || state_ == State::initialized) {
        state_ = State::finished;
        return;
    }
    auto keep = shared_from_this();
    if (state_ == State::fetching) {
        fetch_->cancel();
        finishBreak();
        return;
    }
    // A break that had begun: the content resumes; a schedule goes on with its later breaks.
    const bool began = breakBegan_;
    if (!began) {
        state_ = State::finished;
        showLayer(false);
        return;
    }
    // Discarding the last break resumes the content but, unlike finishBreak(), sends no
    // ALL_ADS_COMPLETED.
    if (nextBreak_ >= breaks_.size()) {
        showLayer(false);
        state_ = State::finished;
        if (auto host = this->host()) {
            host->adsManagerDidRequestContentResume(*this);
        }
        return;
    }
    finishBreak();
}

// Final: afterwards the delegate is no longer called. The content is not asked to resume, so a
// host that destroys the manager during a break has to resume it itself.
void IMAAdsManager::destroy() {
    cancelTimer();
    stopProgress();
    stopWatching();
    fetch_->cancel();
    showLayer(false);
    state_ = State::destroyed;
}

void IMAAdsManager::clickThrough() {
    if (state_ != State::playing && state_ != State::paused) {
        return;
    }
    auto keep = shared_from_this();
    // Copied because the host's reaction to CLICKED may replace the ads or change the current one.
    // The ping and the event go out even when no page can be opened.
    const std::optional<std::string> address = ads_[current_].clickThrough;
    tracker_->ping(ads_[current_].trackingFor("clickTracking"));
    send(IMAAdEventType::CLICKED);
    auto presenting = settings_.webOpenerPresentingController.lock();
    // The last condition keeps a second click from opening another page while one is still around.
    if (!address || !isWebAddress(*address) || !presenting || webOpener_.lock()) {
        return;
    }
    pause();
    auto opener = std::make_shared<IMAWebOpenerViewController>(*address);
    std::weak_ptr<IMAAdsManager> weak = weak_from_this();
    opener->onClose = [weak] {
        if (auto self = weak.lock()) {
            self->webOpenerClosed();
        }
    };
    // Held weakly, so that once the closed page is released a later click can open a new one.
    webOpener_ = opener;
    if (auto listener = settings_.webOpenerDelegate.lock()) {
        listener->webOpenerWillOpenInAppBrowser();
    }
    // A sheet: the content's screen stays on screen (and in view) under it.
    opener->setModalPresentationStyle(UIModalPresentationStyle::pageSheet);
    presenting->present(opener, true);
}

// Closing the page only informs the listener; the ad stays paused until resume() is called.
void IMAAdsManager::webOpenerClosed() {
    if (state_ == State::destroyed) {
        return;
    }
    if (auto listener = settings_.webOpenerDelegate.lock()) {
        listener->webOpenerDidCloseInAppBrowser();
    }
}

IMAAdPlaybackInfo IMAAdsManager::adPlaybackInfo() const {
    if (state_ != State::playing && state_ != State::paused) {
        return {};
    }
    return {state_ == State::playing, elapsed(), ads_[current_].duration};
}

std::optional<IMAAd> IMAAdsManager::currentAd() const {
    if ((state_ != State::playing && state_ != State::paused) || current_ >= ads_.size()) {
        return std::nullopt;
    }
    return describe(current_);
}

IMAAd IMAAdsManager::describe(std::size_t index) const {
    const VASTLinearAd& ad = ads_[index];
    IMAAd described;
    described.adId = ad.id;
    described.adTitle = ad.title;
    described.adSystem = ad.adSystem;
    described.duration = ad.duration;
    described.isSkippable = ad.skipOffset.has_value();
    // -1 stands for an ad that cannot be skipped.
    described.skipTimeOffset = ad.skipOffset.value_or(-1);
    // Counted from 1: the second of three ads has position 2 and a total of 3.
    described.adPosition = static_cast<int>(index) + 1;
    described.totalAds = static_cast<int>(ads_.size());
    if (const VASTMediaFile* media = playableMedia(ad)) {
        described.mediaURL = media->url;
    }
    described.clickThroughURL = ad.clickThrough;
    return described;
}

void IMAAdsManager::send(IMAAdEventType type) {
    auto host = this->host();
    if (!host) {
        return;
    }
    IMAAdEvent event{type, imaAdEventTypeName(type), std::nullopt};
    // Attaches the current ad whenever there is one, even outside playback: LOADED can carry the
    // first ad, and ALL_ADS_COMPLETED may still describe the last one played.
    if (!ads_.empty() && current_ < ads_.size()) {
        event.ad = describe(current_);
    }
    host->adsManagerDidReceiveAdEvent(*this, event);
}

// Needs a valid current_, so it is called only while an ad is under way.
void IMAAdsManager::track(const char* event) {
    tracker_->ping(ads_[current_].trackingFor(event));
}

void IMAAdsManager::startProgress() {
    stopProgress();
    std::weak_ptr<IMAAdsManager> weak = weak_from_this();
    progressTimer_ = RunLoop::main().scheduleTimer(kProgressInterval, true, [weak](Timer&) {
        // The ad's end reports itself, once, as it completes.
        auto self = weak.lock();
        // The strict comparison drops a tick at or past the end: for a 10 s ad, one at 10.1 s
        // reports nothing and reachMoment() reports the full 10.
        if (self && self->state_ == State::playing && self->elapsed() < self->ads_[self->current_].duration) {
            self->reportProgress(self->elapsed());
        }
    });
}

void IMAAdsManager::stopProgress() {
    if (progressTimer_) {
        progressTimer_->invalidate();
        progressTimer_.reset();
    }
}

void IMAAdsManager::reportProgress(double time) {
    if (auto host = this->host()) {
        host->adsManagerAdDidProgressToTime(*this, time, ads_[current_].duration);
    }
}

// Stops only the timer for the next moment; the progress timer has its own stop, and pausing or
// ending an ad needs both.
void IMAAdsManager::cancelTimer() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

} // namespace platform
