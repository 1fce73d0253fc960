#pragma once

#include <functional>
#include <vector>

namespace platform {

// Describes a running transition of view controllers (push, pop, present, dismiss) to the
// controllers taking part, which can run code when it ends.
class UIViewControllerTransitionCoordinator {
public:
    explicit UIViewControllerTransitionCoordinator(bool animated, double duration)
        : animated_(animated), duration_(duration) {}

    bool isAnimated() const { return animated_; }
    double transitionDuration() const { return duration_; }
    bool isCancelled() const { return false; }

    // Runs `alongside` now (the changes animate with the transition) and `completion` when the
    // transition ends.
    bool animateAlongsideTransition(const std::function<void()>& alongside, std::function<void()> completion);

    // The container ends the transition.
    void complete();

private:
    bool animated_;
    double duration_;
    bool completed_ = false;
    std::vector<std::function<void()>> completions_;
};

} // namespace platform
