#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <vector>

namespace orvo {

// Told by the bar when a segment is about to start and when the last one has filled.
class SegmentedProgressBarDelegate : public virtual platform::Object {
public:
    virtual ~SegmentedProgressBarDelegate() = default;
    virtual void progressBarDidChangeIndex(int index) = 0;
    virtual void progressBarDidFinish() = 0;
};

// One segment: the track and the fill drawn over it.
struct Segment {
    std::shared_ptr<platform::UIView> bottomSegmentView = std::make_shared<platform::UIView>();
    std::shared_ptr<platform::UIView> topSegmentView = std::make_shared<platform::UIView>();
};

// A row of equal segments that fill one after another, each over `duration` seconds, with a
// linear view animation; a skip fills the current one at once; pausing freezes the fills' layer
// clocks, and releasing continues the same animation.
class SegmentedProgressBar : public platform::UIView {
public:
    SegmentedProgressBar(int numberOfSegments, double duration);

    platform::WeakRef<SegmentedProgressBarDelegate> delegate;
    double padding = 2;
    // Read when a segment starts.
    double duration = 5;
    bool hasDoneLayout = false;
    int currentAnimationIndex = 0;

    const std::vector<Segment>& segments() const { return segments_; }
    platform::UIColor topColor() const { return topColor_; }
    void setTopColor(platform::UIColor color);
    platform::UIColor bottomColor() const { return bottomColor_; }
    void setBottomColor(platform::UIColor color);
    bool isPaused() const { return isPaused_; }
    // Runs its hold or release step on every assignment.
    void setPaused(bool paused);

    void layoutSubviews() override;
    void playSegment(int index);
    void skipSegment();

private:
    void next();
    void updateColors();

    std::vector<Segment> segments_;
    platform::UIColor topColor_ = platform::UIColor::gray();
    platform::UIColor bottomColor_ = platform::UIColor::gray().withAlphaComponent(0.25);
    bool isPaused_ = false;
};

} // namespace orvo
