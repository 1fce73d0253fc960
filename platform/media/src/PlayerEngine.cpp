/*
 * Drives an item's playhead through its timebase and tells time observers what it passes. Changes
 * of item, rate, position or observers end in reevaluate, which repeats evaluateOnce until no
 * callback has asked for another pass. A pass reports the times crossed since observedUntil_,
 * handles the end, chooses between paused, waiting and playing, and sets a timer for the next
 * event, which starts a pass again. The engine must be owned by a shared_ptr, because passes and
 * callbacks take shared or weak pointers to it.
 */
#include "PlayerEngine.hpp"

#include "ItemEngine.hpp"

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::media_detail {

namespace {
// Slack in seconds for comparing times, so that rounding neither hides a crossing nor reports it
// twice.
constexpr double kEpsilon = 1e-9;
// Bounds the calls to one periodic observer in one step: an interval of 0.001 over 60 seconds
// would otherwise make 60000.
constexpr int kMaxFiresPerStep = 10000;
} // namespace

PlayerEngine::~PlayerEngine() {
    if (eventTimer_) {
        eventTimer_->invalidate();
    }
    if (item_) {
        // The item is shared and may outlive the engine, so its callback is taken away and its
        // clock stopped where it stands.
        item_->engine().onChange = nullptr;
        item_->engine().setTimebase(item_->engine().currentTime(), 0);
    }
}

void PlayerEngine::replaceItem(std::shared_ptr<AVPlayerItem> item) {
    // Setting the same item again keeps its position, its callback and the record that its end was
    // handled.
    if (item == item_) {
        return;
    }
    if (item_) {
        ItemEngine& old = item_->engine();
        // Detached before the clock is stopped, so nothing the old item does from here on starts a
        // pass.
        old.onChange = nullptr;
        old.setTimebase(old.currentTime(), 0);
    }
    item_ = std::move(item);
    endHandled_ = false;
    if (item_) {
        ItemEngine& engine = item_->engine();
        // The engine owns the item and the item owns this callback; a strong pointer here would
        // close a cycle and keep both alive.
        std::weak_ptr<PlayerEngine> weak = weak_from_this();
        engine.onChange = [weak] {
            if (auto self = weak.lock()) {
                self->reevaluate();
            }
        };
        engine.start();
        // Observers are told of times after the new item's starting position, not of a span
        // measured from the old item.
        observedUntil_ = engine.currentTime();
    }
    reevaluate();
}

void PlayerEngine::setRate(double value) {
    if (item_) {
        // The playhead so far moved at the old rate.
        ItemEngine& engine = item_->engine();
        // Setting the timebase to the current time at the unchanged rate fixes the position
        // reached, before the new rate takes over.
        engine.setTimebase(engine.currentTime(), engine.rate());
    }
    // A negative rate becomes 0, which pauses.
    rate.set(std::max(value, 0.0));
    reevaluate();
}

double PlayerEngine::currentTime() const {
    return item_ ? item_->engine().currentTime() : 0;
}

void PlayerEngine::seek(double seconds, std::function<void(bool)> completion) {
    if (!item_) {
        if (completion) {
            // Without an item the failure is reported from the run loop, so the completion does
            // not run inside the caller's own seek call.
            RunLoop::main().async([completion] { completion(false); });
        }
        return;
    }
    std::weak_ptr<PlayerEngine> weak = weak_from_this();
    std::weak_ptr<AVPlayerItem> seekItem = item_;
    ItemEngine& engine = item_->engine();
    // After a seek the item can reach its end again, and that end has to be handled anew.
    endHandled_ = false;
    // A seek is a jump: the time observers are not told of the times in between.
    jumping_ = true;
    // On completion the periodic observers hear the new position first, then the caller, and last
    // the playback is looked at again. The item is compared because a seek may finish after
    // another item has taken its place.
    engine.seek(seconds, [weak, seekItem, completion](bool finished) {
        auto self = weak.lock();
        if (self && finished && self->item_ == seekItem.lock()) {
            self->fireJump(self->currentTime());
        }
        if (completion) {
            completion(finished);
        }
        if (self) {
            self->reevaluate();
        }
    });
    jumping_ = false;
    // Moving the mark to the landing point before the next pass keeps fireCrossings from reporting
    // the span jumped over.
    observedUntil_ = engine.currentTime();
    reevaluate();
}

// Announces the end at the current position, without moving the playhead to the duration. The rate
// goes to 0 first, and neither actionAtItemEnd nor advance is consulted here.
void PlayerEngine::simulateEnd() {
    rate.set(0);
    if (item_) {
        ItemEngine& engine = item_->engine();
        engine.setTimebase(engine.currentTime(), 0);
    }
    postItemNotification(AVPlayerItem::didPlayToEndTimeNotification);
    reevaluate();
}

AVPlayer::TimeObserverToken PlayerEngine::addPeriodic(double interval, std::function<void(CMTime)> block) {
    TimeObserver observer;
    observer.token = ++lastToken_;
    // Zero, negative, infinite and NaN intervals become one second. The stored interval must be
    // above 0, since that marks an observer as periodic and it is used as a divisor.
    observer.interval = interval > 0 && std::isfinite(interval) ? interval : 1.0;
    observer.periodic = std::move(block);
    observers_.push_back(std::move(observer));
    reevaluate();
    return lastToken_;
}

AVPlayer::TimeObserverToken PlayerEngine::addBoundary(std::vector<double> times,
                                                      std::function<void()> block) {
    TimeObserver observer;
    observer.token = ++lastToken_;
    // scheduleNext searches these times with upper_bound, which needs them sorted.
    std::sort(times.begin(), times.end());
    observer.times = std::move(times);
    observer.boundary = std::move(block);
    observers_.push_back(std::move(observer));
    reevaluate();
    return lastToken_;
}

void PlayerEngine::removeObserver(AVPlayer::TimeObserverToken token) {
    std::erase_if(observers_, [token](const TimeObserver& observer) { return observer.token == token; });
    reevaluate();
}

void PlayerEngine::reevaluate() {
    if (jumping_) {
        return; // the seek looks again once it is under way
    }
    // A call made from inside a pass, by an observer for example, leaves a mark and returns, so
    // passes follow one another instead of nesting.
    if (evaluating_) {
        evaluateAgain_ = true;
        return;
    }
    // A callback may release the last outside owner; this reference keeps the engine alive until
    // the loop is done.
    auto keep = shared_from_this();
    evaluating_ = true;
    do {
        evaluateAgain_ = false;
        evaluateOnce();
    } while (evaluateAgain_);
    evaluating_ = false;
}

void PlayerEngine::evaluateOnce() {
    // The pending timer was worked out from the earlier state. Each pass drops it, and
    // scheduleNext sets a new one if the playhead still moves.
    if (eventTimer_) {
        eventTimer_->invalidate();
        eventTimer_.reset();
    }
    if (!item_) {
        waitingReason = rate.get() > 0 ? std::optional<std::string>(AVPlayer::waitingWithNoItemToPlayReason)
                                       : std::nullopt;
        timeControlStatus.set(rate.get() > 0 ? TimeControlStatus::waitingToPlayAtSpecifiedRate
                                             : TimeControlStatus::paused);
        return;
    }
    // Holds the item through the pass, so that the engine reference stays valid even if an
    // observer replaces the item.
    std::shared_ptr<AVPlayerItem> item = item_;
    ItemEngine& engine = item->engine();
    const double time = engine.currentTime();
    if (time > observedUntil_ + kEpsilon) {
        // The mark moves before the observers run: if one of them changes the playback, the pass
        // that follows does not report this span again.
        const double from = std::exchange(observedUntil_, time);
        fireCrossings(from, time);
        if (evaluateAgain_ || item_ != item) {
            return; // an observer changed the playback; look again
        }
    }
    // This also follows the playhead backwards, so times passed a second time are reported a
    // second time.
    observedUntil_ = time;

    if (engine.isReady() && status.get() != AVPlayer::Status::readyToPlay) {
        status.set(AVPlayer::Status::readyToPlay);
    }
    // A live item has no end here, and one still loading must be fully buffered before its
    // duration counts as reached.
    const bool atEnd = engine.isReady() && !engine.isLive() && engine.isFullyBuffered() &&
                       time >= engine.duration() - kEpsilon;
    // endHandled_ keeps the end from being announced on each pass, which matters with the action
    // none, where the rate stays above 0.
    if (atEnd && rate.get() > 0 && !endHandled_) {
        reachedEnd(time);
        return;
    }

    double effectiveRate = 0;
    TimeControlStatus next = TimeControlStatus::paused;
    waitingReason.reset();
    // At the end the status is paused even while the requested rate is still above 0.
    if (rate.get() <= 0 || atEnd) {
        next = TimeControlStatus::paused;
    } else if (!engine.isReady() || engine.isSeeking() || !engine.likelyToKeepUp()) {
        next = TimeControlStatus::waitingToPlayAtSpecifiedRate;
        waitingReason = AVPlayer::waitingToMinimizeStallsReason;
    } else {
        effectiveRate = rate.get();
        next = TimeControlStatus::playing;
    }
    // Compared before the new status is stored below. A stall is a change from playing to waiting
    // that a seek did not cause.
    const bool stalled = timeControlStatus.get() == TimeControlStatus::playing &&
                         next == TimeControlStatus::waitingToPlayAtSpecifiedRate && !engine.isSeeking();
    // Clock and timer are set before the status is published, so observers of the status react to
    // an engine that is already up to date.
    engine.setTimebase(time, effectiveRate);
    scheduleNext(time, effectiveRate);
    timeControlStatus.set(next);
    if (stalled) {
        postItemNotification(AVPlayerItem::playbackStalledNotification);
    }
}

void PlayerEngine::reachedEnd(double time) {
    // Set before the notification goes out, so that a seek made by one of its receivers can clear
    // it again.
    endHandled_ = true;
    item_->engine().setTimebase(time, 0);
    postItemNotification(AVPlayerItem::didPlayToEndTimeNotification);
    // evaluateOnce returns right after this method without choosing a status, so another pass is
    // needed to settle it.
    evaluateAgain_ = true;
    switch (actionAtItemEnd) {
    case AVPlayer::ActionAtItemEnd::advance:
        if (advance) {
            // A copy is called, so the function stays alive if it replaces or clears the member
            // while running. Without an advance function the player pauses instead.
            auto next = advance;
            next();
            break;
        }
        rate.set(0);
        break;
    case AVPlayer::ActionAtItemEnd::pause:
        rate.set(0);
        break;
    case AVPlayer::ActionAtItemEnd::none:
        break;
    }
}

void PlayerEngine::scheduleNext(double time, double effectiveRate) {
    if (effectiveRate <= 0) {
        return;
    }
    ItemEngine& engine = item_->engine();
    // The next event is the earliest of the buffer's end, the item's end and the next time of each
    // observer. At 12.3 seconds an interval of 5 gives (2 + 1) * 5 = 15, which at rate 2 is 1.35
    // seconds away.
    double target = engine.bufferedEnd();
    if (!engine.isLive()) {
        target = std::min(target, engine.duration());
    }
    for (const TimeObserver& observer : observers_) {
        if (observer.interval > 0) {
            target =
                std::min(target, (std::floor(time / observer.interval + kEpsilon) + 1) * observer.interval);
        }
        // The search starts just past the current time, so a boundary reported in this pass is not
        // scheduled again.
        auto next = std::upper_bound(observer.times.begin(), observer.times.end(), time + kEpsilon);
        if (next != observer.times.end()) {
            target = std::min(target, *next);
        }
    }
    // With nothing ahead there is no timer; the next pass then comes from the item's onChange or
    // from a call to the engine.
    if (!std::isfinite(target) || target <= time) {
        return;
    }
    std::weak_ptr<PlayerEngine> weak = weak_from_this();
    std::weak_ptr<AVPlayerItem> forItem = item_;
    eventTimer_ = RunLoop::main().scheduleTimer((target - time) / effectiveRate, false,
                                                [weak, forItem, target](Timer&) {
                                                    auto self = weak.lock();
                                                    auto item = forItem.lock();
                                                    if (!self || !item || self->item_ != item) {
                                                        return;
                                                    }
                                                    self->eventTimer_.reset();
                                                    ItemEngine& engine = item->engine();
                                                    // The timer fired at the moment the playhead reaches
                                                    // `target`; land on it exactly.
                                                    double landed = std::max(engine.currentTime(), target);
                                                    // Landing on the target must not carry the playhead
                                                    // past what is buffered.
                                                    landed = std::min(landed, engine.bufferedEnd());
                                                    engine.setTimebase(landed, engine.rate());
                                                    self->reevaluate();
                                                });
}

// Reports the times after `from` up to and including `to`, merged across observers in time order.
// From 0.9 to 3.1 an interval of 1 fires at 1, 2 and 3. Tokens are collected instead of pointers
// because a block may add or remove observers and so move the vector's elements.
void PlayerEngine::fireCrossings(double from, double to) {
    struct Fire {
        double time;
        AVPlayer::TimeObserverToken token;
    };
    std::vector<Fire> fires;
    for (const TimeObserver& observer : observers_) {
        if (observer.interval > 0) {
            double k = std::floor(from / observer.interval + kEpsilon) + 1;
            for (int n = 0; n < kMaxFiresPerStep && k * observer.interval <= to + kEpsilon; ++n, ++k) {
                fires.push_back({k * observer.interval, observer.token});
            }
        }
        for (double boundary : observer.times) {
            if (boundary > from + kEpsilon && boundary <= to + kEpsilon) {
                fires.push_back({boundary, observer.token});
            }
        }
    }
    // A stable sort keeps observers due at the same time in the order they were added.
    std::stable_sort(fires.begin(), fires.end(),
                     [](const Fire& a, const Fire& b) { return a.time < b.time; });
    auto item = item_;
    for (const Fire& fire : fires) {
        auto found = std::find_if(observers_.begin(), observers_.end(),
                                  [&](const TimeObserver& observer) { return observer.token == fire.token; });
        // Observers removed by an earlier block are skipped, and once the item has changed the
        // remaining times no longer apply.
        if (found == observers_.end() || item_ != item) {
            continue;
        }
        if (found->periodic) {
            // Calling a copy lets a block remove its own observer without destroying the function
            // that is running.
            auto block = found->periodic;
            block(CMTime::makeWithSeconds(fire.time));
        } else if (found->boundary) {
            auto block = found->boundary;
            block();
        }
    }
}

// After a seek the periodic observers get the landing time once, while boundary observers are not
// called. The blocks are copied out first because they may change observers_ as they run.
void PlayerEngine::fireJump(double time) {
    observedUntil_ = time;
    std::vector<std::function<void(CMTime)>> blocks;
    for (const TimeObserver& observer : observers_) {
        if (observer.periodic) {
            blocks.push_back(observer.periodic);
        }
    }
    for (auto& block : blocks) {
        block(CMTime::makeWithSeconds(time));
    }
}

void PlayerEngine::postItemNotification(const char* name) {
    if (!item_) {
        return;
    }
    UserInfo info;
    info.set(AVPlayerItem::objectKey, static_cast<const AVPlayerItem*>(item_.get()));
    NotificationCenter::defaultCenter().post(name, std::move(info));
}

} // namespace platform::media_detail
