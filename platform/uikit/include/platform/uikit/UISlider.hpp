#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIControl.hpp"

#include <memory>
#include <optional>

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

    // A finger on the thumb, one phase at a time, as the control's actions see it: while its
    // actions run, touchPhase() is the phase and isTracking() is true from began until the touch
    // ends or is cancelled. began sends touch-down; moved moves the value and sends value-changed
    // when the slider is continuous; ended moves the value and sends value-changed (and
    // touch-up-inside); cancelled sends touch-cancel.
    enum class TouchPhase { began, moved, stationary, ended, cancelled };
    void simulateTouch(TouchPhase phase, float value);
    std::optional<TouchPhase> touchPhase() const { return phase_; }
    bool isTracking() const { return tracking_; }
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }

    UIColor minimumTrackTintColor = UIColor::white();
    UIColor maximumTrackTintColor = UIColor::white(1, 0.3);

    void layoutSubviews() override;

private:
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
    bool continuous_ = true;
    bool tracking_ = false;
    std::optional<TouchPhase> phase_;
    std::shared_ptr<UIView> track_;
    std::shared_ptr<UIView> fill_;
};

} // namespace platform
