#pragma once

#include "Classes/UI/LiveTV/LiveTVModal/LiveTVModalOpening.hpp"
#include "Classes/UI/LiveTV/LiveTVModal/LiveTVModalOutlets.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

// The card the home page pulls up for a live programme: its picture, title and start, "PLAYING
// NOW" or a countdown to the start, over the notice that it has not started yet. A tap on the
// dimmed background or a drag down closes it. The countdown ends with the card and stops at
// "00h:00m:00s" once the start has come.
class LiveTVModalViewController : public platform::UIViewController {
public:
    // A card for the programme its opener decided.
    explicit LiveTVModalViewController(LiveTVModalOpening opening = {});
    ~LiveTVModalViewController() override;

    const LiveTVModalOpening& opening() const { return opening_; }
    const LiveTVModalOutlets& outlets() const { return outlets_; }
    // The countdown ticks (until the start has come or the card goes).
    bool isCounting() const { return timer_ != nullptr; }

    static constexpr double kMaxDimmedAlpha = 0.6;
    static constexpr double kDefaultHeight = 350;
    // A card dragged below this height closes when let go.
    static constexpr double kDismissibleHeight = 200;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void handleCloseAction();
    // A pan on the card with its vertical translation (positive downwards).
    void handlePanGesture(platform::UIGestureRecognizer& gesture);
    void handlePan(platform::UIGestureRecognizer::State state, double translationY);
    // One countdown tick: the time to the start as "HHh:MMm:SSs", or "N Days" from a day on.
    void updateTime();

private:
    void closeByTap(platform::UIGestureRecognizer& gesture);
    void buildViews();
    void fillCard();
    void animateContainerHeight(double height);
    void stopTimer();

    const LiveTVModalOpening opening_;
    // The card may be dragged up to just below the status bar.
    const double maximumContainerHeight_;
    double currentContainerHeight_ = kDefaultHeight;
    LiveTVModalOutlets outlets_;
    std::shared_ptr<platform::Timer> timer_;
};

} // namespace orvo
