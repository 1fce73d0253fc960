#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace platform {

// A bar showing how far something has got (0 to 1). The track and its filled part are subviews,
// laid out in the view, so outlines and screenshots show them.
class UIProgressView : public UIView {
public:
    UIProgressView();
    explicit UIProgressView(CGRect frame);

    // Kept within 0 and 1. Animation is not drawn: the bar takes the new value at once.
    float progress() const { return progress_; }
    void setProgress(float progress, bool animated = false);

    UIColor progressTintColor = UIColor::rgb255(0xE5, 0x09, 0x14);
    UIColor trackTintColor = UIColor::white(1, 0.3);

    void layoutSubviews() override;

private:
    float progress_ = 0;
    std::shared_ptr<UIView> track_;
    std::shared_ptr<UIView> fill_;
};

} // namespace platform
