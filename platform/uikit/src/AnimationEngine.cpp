/*
 * Keeps an entry in pending_ for each timed animation, with a timer on the main run loop, and ends
 * it through finish, which runs its completion and then counts down its transaction. While an
 * animate block runs, its id is on recording_, so noteChange, called from the layer setters, can
 * tie the changed properties to it. A property belongs to one entry at a time: a later block takes
 * it over. No values are interpolated here; only the end of an animation is timed.
 */
#include "AnimationEngine.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CALayer.hpp"

#include <algorithm>
#include <cmath>

namespace platform::detail {

AnimationEngine& AnimationEngine::shared() {
    static AnimationEngine engine;
    // Pending animations live on the main loop's timers; a loop reset (between tests) ends them.
    static bool registered = (RunLoop::main().addResetHandler([] { engine.reset(); }), true);
    (void)registered;
    return engine;
}

void AnimationEngine::animate(double duration, double delay, const std::function<void()>& animations,
                              std::function<void(bool)> completion) {
    if (mode_ == UIAnimationMode::immediate) {
        if (animations)
            animations();
        if (completion)
            completion(true);
        return;
    }
    // The entry must exist before the block runs, because noteChange looks it up by id. Delay and
    // duration share one timer: 0.5 and 0.3 end after 0.8 seconds, and a negative value counts as
    // 0.
    std::uint64_t id = start(std::max(0.0, delay) + std::max(0.0, duration), std::move(completion));
    recording_.push_back(id);
    if (animations)
        animations();
    recording_.pop_back();
}

std::uint64_t AnimationEngine::start(double seconds, std::function<void(bool)> completion) {
    Pending pending;
    pending.id = nextId_++;
    pending.completion = std::move(completion);
    // Only the innermost open transaction counts this animation. The entry shares ownership of it,
    // so it can still report after the transaction is committed and off the stack.
    if (!transactions_.empty()) {
        pending.transaction = transactions_.back();
        ++pending.transaction->pending;
    }
    std::uint64_t id = pending.id;
    schedule(pending, seconds);
    pending_.push_back(std::move(pending));
    return id;
}

void AnimationEngine::schedule(Pending& pending, double seconds) {
    std::uint64_t id = pending.id;
    pending.remaining = seconds;
    pending.startedAt = RunLoop::main().now();
    // The timer holds the id, not the entry's address, since pending_ moves its entries as it
    // grows and shrinks.
    pending.timer = RunLoop::main().scheduleTimer(seconds, false, [this, id](Timer&) { finish(id, true); });
}

AnimationEngine::LayerTiming AnimationEngine::timing(const CALayer& layer) const {
    for (const auto& [ref, timing] : timings_)
        if (ref.get() == &layer)
            return timing;
    return {};
}

void AnimationEngine::setTiming(CALayer& layer, LayerTiming timing) {
    std::erase_if(timings_, [](const auto& entry) { return entry.first.get() == nullptr; });
    // The old speed is read before the entry is overwritten, and the new one is stored before
    // layerTimingChanged, which reads it back from timings_.
    const double before = this->timing(layer).speed;
    auto found = std::find_if(timings_.begin(), timings_.end(),
                              [&](const auto& entry) { return entry.first.get() == &layer; });
    if (found == timings_.end())
        timings_.push_back({WeakRef<CALayer>(&layer), timing});
    else
        found->second = timing;
    if (before != timing.speed)
        layerTimingChanged(layer);
}

void AnimationEngine::layerTimingChanged(CALayer& layer) {
    const double speed = timing(layer).speed;
    const double now = RunLoop::main().now();
    for (Pending& p : pending_) {
        bool onLayer = std::any_of(p.changes.begin(), p.changes.end(),
                                   [&](const Change& c) { return c.layer.get() == &layer; });
        if (!onLayer)
            continue;
        // A 2 second animation frozen after 0.5 keeps 1.5 remaining; resumed at speed 2 it gets a
        // 0.75 second timer. An animation that spans several layers freezes whole when one of them
        // does.
        if (speed == 0 && !p.frozen) {
            if (auto timer = p.timer.lock())
                timer->invalidate();
            p.remaining = std::max(0.0, p.remaining - (now - p.startedAt));
            p.frozen = true;
        } else if (speed != 0 && p.frozen) {
            p.frozen = false;
            schedule(p, p.remaining / std::abs(speed));
        }
    }
}

AnimationEngine::Pending* AnimationEngine::find(std::uint64_t id) {
    for (Pending& p : pending_)
        if (p.id == id)
            return &p;
    return nullptr;
}

void AnimationEngine::finish(std::uint64_t id, bool finished) {
    Pending* found = find(id);
    if (!found)
        return;
    // The entry is taken out before its completion runs, because the completion may start or end
    // animations and so change pending_.
    Pending pending = std::move(*found);
    pending_.erase(
        std::remove_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; }),
        pending_.end());
    if (auto timer = pending.timer.lock())
        timer->invalidate();
    // An animation that reached its timer still reports false if it lost a property on the way.
    if (pending.completion)
        pending.completion(finished && pending.finished);
    if (pending.transaction)
        transactionAnimationEnded(pending.transaction);
}

void AnimationEngine::withoutAnimation(const std::function<void()>& actions) {
    ++withoutAnimation_;
    actions();
    --withoutAnimation_;
}

void AnimationEngine::noteChange(CALayer& layer, const char* key) {
    if (recording_.empty() || withoutAnimation_ > 0)
        return;
    std::uint64_t current = recording_.back();
    std::vector<std::uint64_t> emptied;
    // If an earlier block set opacity and position and this one sets opacity, the earlier one runs
    // on for position but will report false; had it set only opacity, it ends now.
    for (Pending& p : pending_) {
        if (p.id == current)
            continue;
        auto before = p.changes.size();
        std::erase_if(p.changes, [&](const Change& c) { return c.layer.get() == &layer && c.key == key; });
        if (p.changes.size() != before) {
            p.finished = false;
            if (p.changes.empty())
                emptied.push_back(p.id);
        }
    }
    if (Pending* p = find(current)) {
        bool known = std::any_of(p->changes.begin(), p->changes.end(),
                                 [&](const Change& c) { return c.layer.get() == &layer && c.key == key; });
        if (!known)
            p->changes.push_back({WeakRef<CALayer>(&layer), key});
    }
    // Ended only after the loop, since finish erases from pending_ and would break the iteration.
    for (std::uint64_t id : emptied)
        finish(id, false);
}

// Reaches only entries made by animate: those from runTimed and layerAnimationAdded record no
// changes, so their timers run on.
void AnimationEngine::cancel(CALayer& layer) {
    std::vector<std::uint64_t> emptied;
    for (Pending& p : pending_) {
        auto before = p.changes.size();
        std::erase_if(p.changes, [&](const Change& c) { return c.layer.get() == &layer; });
        if (p.changes.size() != before) {
            p.finished = false;
            if (p.changes.empty())
                emptied.push_back(p.id);
        }
    }
    for (std::uint64_t id : emptied)
        finish(id, false);
}

void AnimationEngine::runTimed(bool animated, double duration, std::function<void()> finish) {
    if (mode_ == UIAnimationMode::immediate || !animated) {
        finish();
        return;
    }
    start(duration, [finish = std::move(finish)](bool) { finish(); });
}

void AnimationEngine::layerAnimationAdded(CALayer& layer, const std::shared_ptr<CAAnimation>& animation) {
    if (mode_ == UIAnimationMode::immediate) {
        immediateLayerAnimations_.push_back({WeakRef<CALayer>(&layer), animation});
        return;
    }
    WeakRef<CALayer> ref(&layer);
    std::weak_ptr<CAAnimation> weak = animation;
    // Weak references let the layer or the animation go before the timer fires; an animation
    // already removed from the layer is simply not matched.
    start(animation->duration, [ref, weak](bool) {
        auto a = weak.lock();
        if (CALayer* l = ref.get(); l && a)
            l->removeAnimation(a.get());
    });
}

void AnimationEngine::displayPassDone() {
    auto done = std::move(immediateLayerAnimations_);
    immediateLayerAnimations_.clear();
    for (auto& [ref, weak] : done) {
        auto animation = weak.lock();
        if (CALayer* layer = ref.get(); layer && animation)
            layer->removeAnimation(animation.get());
    }
}

void AnimationEngine::beginTransaction() {
    transactions_.push_back(std::make_shared<Transaction>());
}

void AnimationEngine::setTransactionCompletion(std::function<void()> completion) {
    if (!transactions_.empty())
        transactions_.back()->completion = std::move(completion);
}

void AnimationEngine::commitTransaction() {
    if (transactions_.empty())
        return;
    auto transaction = transactions_.back();
    transactions_.pop_back();
    transaction->committed = true;
    // With animations still pending, the completion is left to transactionAnimationEnded. The
    // transaction is already popped, so animations started by the completion join the enclosing
    // one, if there is one.
    if (transaction->pending == 0 && transaction->completion) {
        auto completion = std::move(transaction->completion);
        completion();
    }
}

void AnimationEngine::transactionAnimationEnded(const std::shared_ptr<Transaction>& transaction) {
    --transaction->pending;
    // Animations may end before the commit; they are counted down, but the completion waits for
    // commitTransaction.
    if (transaction->committed && transaction->pending == 0 && transaction->completion) {
        auto completion = std::move(transaction->completion);
        completion();
    }
}

// nextId_ is not reset, so an id from before never matches a later animation.
void AnimationEngine::reset() {
    for (Pending& p : pending_)
        if (auto timer = p.timer.lock())
            timer->invalidate();
    pending_.clear();
    recording_.clear();
    transactions_.clear();
    immediateLayerAnimations_.clear();
    timings_.clear();
    withoutAnimation_ = 0;
    mode_ = UIAnimationMode::immediate;
}

} // namespace platform::detail
