/*
 * Draws a bar as two subviews, a track across the bounds and a fill above it, as wide as the
 * progress share: 0.25 of 200 points is 50. Frames and tints are both applied in layout, which
 * setting the progress requests.
 */
#include "platform/uikit/UIProgressView.hpp"

#include <algorithm>

namespace platform {

UIProgressView::UIProgressView() : UIProgressView(CGRect{}) {}

UIProgressView::UIProgressView(CGRect frame)
    : UIView(frame), track_(std::make_shared<UIView>()), fill_(std::make_shared<UIView>()) {
    addSubview(track_);
    addSubview(fill_);
}

void UIProgressView::setProgress(float progress, bool) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    setNeedsLayout();
}

void UIProgressView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect area = bounds();
    track_->setFrame({0, 0, area.size.width, area.size.height});
    track_->setBackgroundColor(trackTintColor);
    fill_->setFrame({0, 0, area.size.width * progress_, area.size.height});
    fill_->setBackgroundColor(progressTintColor);
}

} // namespace platform
