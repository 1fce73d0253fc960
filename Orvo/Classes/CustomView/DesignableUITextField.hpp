#pragma once

#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UITextField.hpp"

namespace orvo {

// A field with an optional icon at its left and a placeholder in the icon's colour.
class DesignableUITextField : public platform::UITextField {
public:
    using platform::UITextField::UITextField;

    const platform::UIImagePtr& leftImage() const { return leftImage_; }
    void setLeftImage(platform::UIImagePtr image);
    platform::CGFloat leftPadding() const { return leftPadding_; }
    // Takes effect at the next layout.
    void setLeftPadding(platform::CGFloat padding) { leftPadding_ = padding; }
    const platform::UIColor& color() const { return color_; }
    void setColor(platform::UIColor color);
    platform::CGFloat imageWidth() const { return imageWidth_; }
    platform::CGFloat imageHeight() const { return imageHeight_; }

    // Shows the icon (or none) and colours the placeholder.
    void updateView();

    platform::CGRect leftViewRect(const platform::CGRect& bounds) const override;

private:
    platform::UIImagePtr leftImage_;
    platform::CGFloat leftPadding_ = 0;
    platform::UIColor color_ = platform::UIColor::lightGray();
    platform::CGFloat imageWidth_ = 20;
    platform::CGFloat imageHeight_ = 20;
};

} // namespace orvo
