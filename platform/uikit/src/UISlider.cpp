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

void UISlider::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGRect area = bounds();
    const CGFloat y = (area.size.height - kTrackHeight) / 2;
    const float span = maximum_ - minimum_;
    const CGFloat share = span > 0 ? (value_ - minimum_) / span : 0;
    track_->setFrame({0, y, area.size.width, kTrackHeight});
    track_->setBackgroundColor(maximumTrackTintColor);
    fill_->setFrame({0, y, area.size.width * share, kTrackHeight});
    fill_->setBackgroundColor(minimumTrackTintColor);
}

} // namespace platform
