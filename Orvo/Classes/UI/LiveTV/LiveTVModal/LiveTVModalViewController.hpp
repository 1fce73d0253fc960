#pragma once

#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The card the home page pulls up for a live programme: its picture, title and start, "PLAYING
// NOW" or a countdown to the start, over the notice that it has not started yet. A tap on the
// dimmed background or a drag down closes it. The countdown ends with the card and stops at
// "00h:00m:00s" once the start has come.
class LiveTVModalViewController : public platform::UIViewController {
public:
    LiveTVModalViewController();
    ~LiveTVModalViewController() override;

    std::optional<LiveTypeData> data;
    std::optional<graphql::MetaData> meta;

    double maxDimmedAlpha = 0.6;
    double defaultHeight = 350;
    double dismissibleHeight = 200;
    double maximumContainerHeight = 0;
    double currentContainerHeight = 350;
    std::shared_ptr<platform::Timer> timer;
    std::string eventDate;
    std::string eventTime;
    std::shared_ptr<platform::NSLayoutConstraint> containerViewHeightConstraint;
    std::shared_ptr<platform::NSLayoutConstraint> containerViewBottomConstraint;

    std::shared_ptr<platform::UIView> dimmedView;
    std::shared_ptr<platform::UIView> containerView;
    std::shared_ptr<platform::UIImageView> imageView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> dateLabel;
    std::shared_ptr<platform::UIView> liveView;
    std::shared_ptr<platform::UILabel> liveLabel;
    std::shared_ptr<platform::UILabel> hourLabel;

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
};

} // namespace orvo
