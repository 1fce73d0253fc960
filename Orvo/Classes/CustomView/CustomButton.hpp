#pragma once

#include "platform/uikit/UIButton.hpp"

namespace orvo {

// A button with rounded corners (radius 5) and the kit's shared border operation.
class CustomButton : public platform::UIButton {
public:
    explicit CustomButton(const platform::CGRect& frame = {});
    explicit CustomButton(const platform::NSCoder& coder);

    void configureBorder(platform::CGColor color, platform::CGFloat width, platform::CGFloat radius);

    platform::CGFloat cornerR = 5;
    // Stored for callers; only configureBorder draws a border.
    platform::CGFloat borderW = 1;
};

} // namespace orvo
