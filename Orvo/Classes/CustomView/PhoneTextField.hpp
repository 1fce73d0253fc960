#pragma once

#include "platform/uikit/UITextField.hpp"

#include <memory>
#include <optional>

namespace orvo {

// A field with a bottom line, a left padding and a coloured placeholder.
class PhoneTextField : public platform::UITextField {
public:
    explicit PhoneTextField(const platform::CGRect& frame = {});
    explicit PhoneTextField(const platform::NSCoder& coder);

    // Made on first use, along the field's bottom edge.
    const std::shared_ptr<platform::UIView>& bottomLineView();
    const std::shared_ptr<platform::UIView>& paddingView();

    const std::optional<platform::UIColor>& placeholderColor() const { return placeholderColor_; }
    void setPlaceholderColor(std::optional<platform::UIColor> color);
    const std::optional<platform::UIColor>& bottomLineColor() const { return bottomLineColor_; }
    void setBottomLineColor(std::optional<platform::UIColor> color);
    platform::CGFloat textPadding() const { return textPadding_; }
    void setTextPadding(platform::CGFloat padding);

    // The placeholder in placeholderColor, or white without one.
    void applyPlaceholderColor();
    void configureBorder(platform::CGColor color, platform::CGFloat width, platform::CGFloat radius);

    void draw(const platform::CGRect& rect) override;

    platform::CGFloat cornerR = 5;
    platform::CGFloat borderW = 0.5;

private:
    std::shared_ptr<platform::UIView> bottomLineView_;
    std::shared_ptr<platform::UIView> paddingView_;
    std::optional<platform::UIColor> placeholderColor_;
    std::optional<platform::UIColor> bottomLineColor_;
    platform::CGFloat textPadding_ = 0;
};

} // namespace orvo
