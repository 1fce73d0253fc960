/*
 * Keeps a value within a range and draws it as a fill over a thin track. Changes to the value or
 * either limit go through setValue, which clamps and requests layout but sends no actions; those
 * come from the simulate calls. simulateTouch plays one phase at a time and holds it in phase_
 * only while its actions run.
 */
#include "platform/uikit/UISlider.hpp"

#include <algorithm>

namespace platform {

namespace {
constexpr CGFloat kTrackHeight = 3;
}

UISlider::UISlider() : track_(std::make_shared<UIView>()), fill_(std::make_shared<UIView>()) {
    addSubview(track_);
    addSubview(fill_);
}

void UISlider::setMinimumValue(float value) {
    minimum_ = value;
    // The limit set last wins: on a range of 0 to 1, a minimum of 5 lifts the maximum to 5 as
    // well, and the value follows. This keeps the bounds in order for std::clamp.
    maximum_ = std::max(maximum_, minimum_);
    setValue(value_);
}

void UISlider::setMaximumValue(float value) {
    maximum_ = value;
    minimum_ = std::min(minimum_, maximum_);
    setValue(value_);
}

void UISlider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    setNeedsLayout();
}

void UISlider::simulateSlide(float value) {
    setValue(value);
    sendActions(UIControlEvents::valueChanged);
}

void UISlider::simulateTouch(TouchPhase phase, float value) {
    phase_ = phase;
    switch (phase) {
    case TouchPhase::began:
        tracking_ = true;
        sendActions(UIControlEvents::touchDown);
        break;
    case TouchPhase::moved:
        setValue(value);
        // The value is already set when the actions run. A slider that is not continuous holds
        // valueChanged back until the touch ends.
        sendActions(continuous_ ? (UIControlEvents::touchDragInside | UIControlEvents::valueChanged)
                                : UIControlEvents::touchDragInside);
        break;
    case TouchPhase::stationary:
        break;
    case TouchPhase::ended:
        tracking_ = false;
        setValue(value);
        sendActions(UIControlEvents::valueChanged | UIControlEvents::touchUpInside);
        break;
    case TouchPhase::cancelled:
        // A cancelled touch ignores the passed value and keeps the one the last move set.
        tracking_ = false;
        sendActions(UIControlEvents::touchCancel);
        break;
    }
    phase_.reset();
}

void UISlider::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGRect area = bounds();
    const CGFloat y = (area.size.height - kTrackHeight) / 2;
    const float span = maximum_ - minimum_;
    // A value of 15 between 10 and 30 gives 0.25. An empty range has nothing to divide by and
    // draws no fill.
    const CGFloat share = span > 0 ? (value_ - minimum_) / span : 0;
    track_->setFrame({0, y, area.size.width, kTrackHeight});
    track_->setBackgroundColor(maximumTrackTintColor);
    fill_->setFrame({0, y, area.size.width * share, kTrackHeight});
    fill_->setBackgroundColor(minimumTrackTintColor);
}

} // namespace platform
