#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIControl.hpp"

#include <memory>

namespace platform {

// A horizontal slider between a minimum and a maximum. The track and its filled part are subviews,
// laid out in the control, so outlines and screenshots show them.
class UISlider : public UIControl {
public:
    UISlider();

    float minimumValue() const { return minimum_; }
    float maximumValue() const { return maximum_; }
    void setMinimumValue(float value);
    void setMaximumValue(float value);
    // Kept within the minimum and the maximum. Setting it in code sends no event.
    float value() const { return value_; }
    void setValue(float value);

    // What a finger dragging the thumb does: the value moves there and value-changed is sent.
    void simulateSlide(float value);

    UIColor minimumTrackTintColor = UIColor::white();
    UIColor maximumTrackTintColor = UIColor::white(1, 0.3);

    void layoutSubviews() override;

private:
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
    std::shared_ptr<UIView> track_;
    std::shared_ptr<UIView> fill_;
};

} // namespace platform
