/*
 * Draws a row of tracks with a fill over each and plays them in turn. playSegment animates one
 * fill to its track's width, and its completion calls next, which announces the following index to
 * the delegate before playing it, or reports the end. A skip takes the same path without waiting.
 * The bar must be laid out before the first segment plays, and a pause works on the clocks of the
 * fill layers, leaving the animations in place.
 */
#include "Classes/UI/ProgramStory/SegmentedProgressBar.hpp"

#include "platform/uikit/CALayer.hpp"
#include "platform/uikit/CAMediaTiming.hpp"
#include "platform/uikit/UIViewAnimation.hpp"

namespace orvo {

SegmentedProgressBar::SegmentedProgressBar(int numberOfSegments, double duration)
    : platform::UIView(platform::CGRect{}), duration(duration) {
    for (int i = 0; i < numberOfSegments; ++i) {
        Segment segment;
        // The track goes in first so that the fill is drawn over it.
        addSubview(segment.bottomSegmentView);
        addSubview(segment.topSegmentView);
        segments_.push_back(std::move(segment));
    }
    updateColors();
}

void SegmentedProgressBar::setTopColor(platform::UIColor color) {
    topColor_ = color;
    updateColors();
}

void SegmentedProgressBar::setBottomColor(platform::UIColor color) {
    bottomColor_ = color;
    updateColors();
}

void SegmentedProgressBar::updateColors() {
    for (auto& segment : segments_) {
        segment.topSegmentView->setBackgroundColor(topColor_);
        segment.bottomSegmentView->setBackgroundColor(bottomColor_);
    }
}

void SegmentedProgressBar::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Lays out once only, since another pass would set the fills back to zero width. Frame and
    // `padding` must therefore be final before the first pass that has segments.
    if (hasDoneLayout || segments_.empty()) {
        return;
    }
    const auto size = frame().size;
    const double count = static_cast<double>(segments_.size());
    // The gaps lie between segments only: 240 points, padding 2 and four segments give (240 - 6) /
    // 4 = 58.5 each, starting at 0, 60.5, 121 and 181.5 and ending at 240.
    const double width = (size.width - padding * (count - 1)) / count;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        auto& segment = segments_[i];
        const platform::CGRect place{static_cast<double>(i) * (width + padding), 0, width, size.height};
        segment.bottomSegmentView->setFrame(place);
        segment.topSegmentView->setFrame({place.origin, {0, size.height}});
        segment.bottomSegmentView->layer()->setCornerRadius(size.height / 2);
        segment.topSegmentView->layer()->setCornerRadius(size.height / 2);
    }
    hasDoneLayout = true;
}

void SegmentedProgressBar::playSegment(int index) {
    if (index < 0 || index >= static_cast<int>(segments_.size())) {
        return;
    }
    // Set before the release below, which restarts the clock of the current segment alone.
    currentAnimationIndex = index;
    setPaused(false);
    auto fill = segments_[static_cast<std::size_t>(index)].topSegmentView;
    auto track = segments_[static_cast<std::size_t>(index)].bottomSegmentView;
    const platform::WeakRef<SegmentedProgressBar> weakSelf(this);
    platform::UIView::animate(
        duration, 0, platform::curveLinear,
        [fill, track] {
            auto target = fill->frame();
            target.size.width = track->frame().size.width;
            fill->setFrame(target);
        },
        [weakSelf](bool finished) {
            auto* bar = weakSelf.get();
            // A removed animation completes with `finished` false, so a skip or a restart does not
            // advance the bar a second time.
            if (finished && bar) {
                bar->next();
            }
        });
}

void SegmentedProgressBar::next() {
    const int index = currentAnimationIndex + 1;
    if (index < static_cast<int>(segments_.size())) {
        if (auto* listener = delegate.get()) {
            // Told before playSegment so that the delegate can still set `duration` for this
            // segment. During the call `currentAnimationIndex` is still the old one.
            listener->progressBarDidChangeIndex(index);
        }
        playSegment(index);
        return;
    }
    if (auto* listener = delegate.get()) {
        listener->progressBarDidFinish();
    }
}

void SegmentedProgressBar::skipSegment() {
    if (currentAnimationIndex < 0 || currentAnimationIndex >= static_cast<int>(segments_.size())) {
        return;
    }
    auto& segment = segments_[static_cast<std::size_t>(currentAnimationIndex)];
    auto target = segment.topSegmentView->frame();
    target.size.width = segment.bottomSegmentView->frame().size.width;
    segment.topSegmentView->setFrame(target);
    // The completion now reports unfinished and stays silent, which is why next() is called
    // directly.
    segment.topSegmentView->layer()->removeAllAnimations();
    next();
}

void SegmentedProgressBar::setPaused(bool paused) {
    isPaused_ = paused;
    if (paused) {
        for (auto& segment : segments_) {
            auto& layer = *segment.topSegmentView->layer();
            // Speed 0 alone would throw the layer back to its time offset, so the current local
            // time is stored there and the fill stays where it is. All fills are frozen, but a
            // release frees just the current one; the others are freed when they are played.
            const double local = platform::convertTime(layer, platform::CACurrentMediaTime());
            platform::setSpeed(layer, 0);
            platform::setTimeOffset(layer, local);
        }
        return;
    }
    if (currentAnimationIndex < 0 || currentAnimationIndex >= static_cast<int>(segments_.size())) {
        return;
    }
    auto& layer = *segments_[static_cast<std::size_t>(currentAnimationIndex)].topSegmentView->layer();
    // Read before it is cleared. A fill frozen at local time 4 and released when the clock reads
    // 10 gets begin time 10 - 4 = 6, so it goes on from 4 and the pause is not counted.
    const double pausedTime = platform::timeOffset(layer);
    platform::setSpeed(layer, 1);
    platform::setTimeOffset(layer, 0);
    // Zeroed first so that the conversion on the next line is not shifted by an earlier begin
    // time.
    platform::setBeginTime(layer, 0);
    platform::setBeginTime(layer, platform::convertTime(layer, platform::CACurrentMediaTime()) - pausedTime);
}

} // namespace orvo
