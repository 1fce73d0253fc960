#include "platform/media/IMAAdsManager.hpp"

#include "AdTracker.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/media/IMAAdLayer.hpp"
#include "platform/uikit/UIView.hpp"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The moments of an ad after its start, as fractions of its duration.
constexpr std::array<double, 4> kMoments{0.25, 0.5, 0.75, 1.0};
constexpr std::array<IMAAdEventType, 4> kMomentEvents{
    IMAAdEventType::FIRST_QUARTILE, IMAAdEventType::MIDPOINT, IMAAdEventType::THIRD_QUARTILE,
    IMAAdEventType::COMPLETE};
constexpr std::array<const char*, 4> kMomentTracking{"firstQuartile", "midpoint", "thirdQuartile",
                                                     "complete"};
// How often a playing ad reports its progress, in seconds.
constexpr double kProgressInterval = 0.25;

bool isWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

// The media file the ad plays: the first progressive one over http(s), else any over http(s).
const VASTMediaFile* playableMedia(const VASTLinearAd& ad) {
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
    return "UNKNOWN";
}

IMAAdsManager::IMAAdsManager(std::vector<VASTLinearAd> ads, std::shared_ptr<media_detail::AdTracker> tracker,
                             std::shared_ptr<IMAAdDisplayContainer> container)
    : ads_(std::move(ads)), tracker_(std::move(tracker)), container_(std::move(container)) {}

IMAAdsManager::~IMAAdsManager() {
    cancelTimer();
    stopProgress();
    if (layer_) {
        layer_->removeFromSuperlayer();
    }
}

void IMAAdsManager::showLayer(bool shown) {
    if (!shown) {
        if (layer_) {
            layer_->removeFromSuperlayer();
            layer_.reset();
        }
        return;
    }
    if (layer_ || !container_ || !container_->adContainer()) {
        return;
    }
    layer_ = std::make_shared<IMAAdLayer>(weak_from_this());
    container_->adContainer()->layer()->addSublayer(layer_);
}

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
    RunLoop::main().async([weak] {
        auto self = weak.lock();
        if (self && self->state_ == State::initialized) {
            self->send(IMAAdEventType::LOADED);
        }
    });
}

void IMAAdsManager::start() {
    if (state_ != State::initialized || ads_.empty()) {
        return;
    }
    auto keep = shared_from_this();
    breakBegan_ = true;
    state_ = State::playing;
    showLayer(true);
    if (auto host = this->host()) {
        host->adsManagerDidRequestContentPause(*this);
    }
    if (state_ == State::playing) {
        beginAd(0);
    }
}

void IMAAdsManager::beginAd(std::size_t index) {
    current_ = index;
    quartilesReached_ = 0;
    elapsedBefore_ = 0;
    resumedAt_ = clockNow();
    const VASTLinearAd& ad = ads_[index];
    if (playableMedia(ad) == nullptr || ad.duration <= 0) {
        tracker_->ping(ad.errors, static_cast<int>(IMAErrorCode::VAST_LINEAR_ASSET_MISMATCH));
        if (auto host = this->host()) {
            host->adsManagerDidReceiveAdError(
                *this, {IMAErrorType::adPlayingFailed, IMAErrorCode::VAST_LINEAR_ASSET_MISMATCH,
                        "The ad \"" + ad.id + "\" has no media file it can play."});
        }
        if (state_ == State::playing) {
            endAd(IMAAdEventType::AD_BREAK_ENDED);
        }
        return;
    }
    tracker_->ping(ad.impressions);
    track("creativeView");
    track("start");
    if (auto host = this->host()) {
        host->adsManagerAdPlaybackReady(*this);
    }
    send(IMAAdEventType::STARTED);
    if (state_ == State::playing && current_ == index) {
        scheduleNextMoment();
        startProgress();
    }
}

double IMAAdsManager::elapsed() const {
    return elapsedBefore_ + (state_ == State::playing ? clockNow() - resumedAt_ : 0);
}

void IMAAdsManager::scheduleNextMoment() {
    cancelTimer();
    const double duration = ads_[current_].duration;
    const double due = kMoments[static_cast<std::size_t>(quartilesReached_)] * duration;
    std::weak_ptr<IMAAdsManager> weak = weak_from_this();
    timer_ = RunLoop::main().scheduleTimer(std::max(0.0, due - elapsed()), false, [weak](Timer&) {
        if (auto self = weak.lock(); self && self->state_ == State::playing) {
            self->timer_.reset();
            self->reachMoment();
        }
    });
}

void IMAAdsManager::reachMoment() {
    auto keep = shared_from_this();
    const auto moment = static_cast<std::size_t>(quartilesReached_++);
    const std::size_t ad = current_;
    track(kMomentTracking[moment]);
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
    if (current_ != ended) {
        return;
    }
    if (ended + 1 < ads_.size()) {
        state_ = State::playing;
        beginAd(ended + 1);
    } else {
        finishBreak();
    }
}

void IMAAdsManager::finishBreak() {
    cancelTimer();
    stopProgress();
    showLayer(false);
    state_ = State::finished;
    auto keep = shared_from_this();
    if (auto host = this->host()) {
        host->adsManagerDidRequestContentResume(*this);
    }
    if (state_ == State::finished) {
        send(IMAAdEventType::ALL_ADS_COMPLETED);
    }
}

void IMAAdsManager::pause() {
    if (state_ != State::playing) {
        return;
    }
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
    if (!ad.skipOffset || elapsed() < *ad.skipOffset) {
        return;
    }
    auto keep = shared_from_this();
    elapsedBefore_ = elapsed();
    state_ = State::playing;
    track("skip");
    endAd(IMAAdEventType::SKIPPED);
}

void IMAAdsManager::discardAdBreak() {
    if (state_ == State::destroyed || state_ == State::finished) {
        return;
    }
    cancelTimer();
    stopProgress();
    const bool began = breakBegan_ && (state_ == State::playing || state_ == State::paused);
    state_ = State::finished;
    showLayer(false);
    if (began) {
        auto keep = shared_from_this();
        if (auto host = this->host()) {
            host->adsManagerDidRequestContentResume(*this);
        }
    }
}

void IMAAdsManager::destroy() {
    cancelTimer();
    stopProgress();
    showLayer(false);
    state_ = State::destroyed;
}

void IMAAdsManager::clickThrough() {
    if (state_ != State::playing && state_ != State::paused) {
        return;
    }
    tracker_->ping(ads_[current_].trackingFor("clickTracking"));
    send(IMAAdEventType::CLICKED);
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
    described.skipTimeOffset = ad.skipOffset.value_or(-1);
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
    if (!ads_.empty() && current_ < ads_.size()) {
        event.ad = describe(current_);
    }
    host->adsManagerDidReceiveAdEvent(*this, event);
}

void IMAAdsManager::track(const char* event) {
    tracker_->ping(ads_[current_].trackingFor(event));
}

void IMAAdsManager::startProgress() {
    stopProgress();
    std::weak_ptr<IMAAdsManager> weak = weak_from_this();
    progressTimer_ = RunLoop::main().scheduleTimer(kProgressInterval, true, [weak](Timer&) {
        // The ad's end reports itself, once, as it completes.
        auto self = weak.lock();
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

void IMAAdsManager::cancelTimer() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

} // namespace platform
