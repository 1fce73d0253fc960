#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIViewAnimation.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class CALayer;
class CAAnimation;
class Timer;
} // namespace platform

namespace platform::detail {

// Runs view animations, timed transitions and explicit layer animations, and the transactions that
// wait for them (see UIAnimationMode).
class AnimationEngine {
public:
    static AnimationEngine& shared();

    UIAnimationMode mode() const { return mode_; }
    void setMode(UIAnimationMode mode) { mode_ = mode; }

    void animate(double duration, double delay, const std::function<void()>& animations,
                 std::function<void(bool)> completion);
    void withoutAnimation(const std::function<void()>& actions);
    // A layer property changed; inside an animation block it becomes part of that animation and
    // interrupts an earlier animation of the same property.
    void noteChange(CALayer& layer, const char* key);
    // The layer's speed changed: its running animations freeze at speed 0 and go on from where
    // they stood at any other speed.
    void layerTimingChanged(CALayer& layer);

    struct LayerTiming {
        double speed = 1;
        double timeOffset = 0;
        double beginTime = 0;
    };
    // The layer's timing (the defaults for a layer never given one).
    LayerTiming timing(const CALayer& layer) const;
    void setTiming(CALayer& layer, LayerTiming timing);
    // Stops the animations running on the layer; their completions hear "not finished".
    void cancel(CALayer& layer);
    // Runs `finish` at once, or after `duration` on the run loop's clock; counts as an animation
    // of the current transaction while it runs.
    void runTimed(bool animated, double duration, std::function<void()> finish);
    void layerAnimationAdded(CALayer& layer, const std::shared_ptr<CAAnimation>& animation);
    // The display pass: explicit layer animations that completed at once are dropped.
    void displayPassDone();

    void beginTransaction();
    void commitTransaction();
    void setTransactionCompletion(std::function<void()> completion);

    // Forgets everything pending (between tests), without calling completions.
    void reset();

private:
    struct Transaction {
        int pending = 0;
        bool committed = false;
        std::function<void()> completion;
    };
    struct Change {
        WeakRef<CALayer> layer;
        std::string key;
    };
    struct Pending {
        std::uint64_t id = 0;
        std::vector<Change> changes;
        std::function<void(bool)> completion;
        bool finished = true;
        std::weak_ptr<Timer> timer;
        std::shared_ptr<Transaction> transaction;
        double remaining = 0; // seconds of the animation still to run when it last (re)started
        double startedAt = 0; // when the timer for `remaining` was set
        bool frozen = false;
    };

    AnimationEngine() = default;
    std::uint64_t start(double seconds, std::function<void(bool)> completion);
    void finish(std::uint64_t id, bool finished);
    void schedule(Pending& pending, double seconds);
    Pending* find(std::uint64_t id);
    void transactionAnimationEnded(const std::shared_ptr<Transaction>& transaction);

    UIAnimationMode mode_ = UIAnimationMode::immediate;
    std::vector<Pending> pending_;
    std::vector<std::uint64_t> recording_;
    int withoutAnimation_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<std::shared_ptr<Transaction>> transactions_;
    std::vector<std::pair<WeakRef<CALayer>, std::weak_ptr<CAAnimation>>> immediateLayerAnimations_;
    std::vector<std::pair<WeakRef<CALayer>, LayerTiming>> timings_;
};

} // namespace platform::detail
