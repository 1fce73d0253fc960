/*
 * Gives a text field its border, bottom line, left padding and placeholder colour. Both
 * constructors apply the border, and the line and padding views are created when first needed,
 * whether by a setter or by drawing. Subclasses can reposition the shared line through
 * bottomLineView.
 */
#include "Classes/CustomView/PhoneTextField.hpp"

#include "Classes/CustomView/TextFieldBorder.hpp"

namespace orvo {

using namespace platform;

PhoneTextField::PhoneTextField(const CGRect& frame) : UITextField(frame) {
    // The member defaults are already set when the body runs, so the border starts 0.5 wide with
    // radius 5.
    configureBorder(fieldBorderGrey(), borderW, cornerR);
}

PhoneTextField::PhoneTextField(const NSCoder& coder) : UITextField(coder) {
    configureBorder(fieldBorderGrey(), borderW, cornerR);
}

const std::shared_ptr<UIView>& PhoneTextField::bottomLineView() {
    if (!bottomLineView_) {
        CGRect f = frame();
        bottomLineView_ = std::make_shared<UIView>(CGRect{0, f.height() - 0.5, f.width(), 0.5});
        bottomLineView_->setAccessibilityIdentifier("field.bottomLine");
    }
    return bottomLineView_;
}

const std::shared_ptr<UIView>& PhoneTextField::paddingView() {
    if (!paddingView_) {
        paddingView_ = std::make_shared<UIView>();
        paddingView_->setBackgroundColor(UIColor::clear());
        paddingView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    return paddingView_;
}

void PhoneTextField::setPlaceholderColor(std::optional<UIColor> color) {
    placeholderColor_ = color;
    applyPlaceholderColor();
}

void PhoneTextField::setBottomLineColor(std::optional<UIColor> color) {
    bottomLineColor_ = color;
    // Going through the getter creates the line if needed, so a colour set before the first draw
    // is kept.
    bottomLineView()->setBackgroundColor(color);
}

void PhoneTextField::setTextPadding(CGFloat padding) {
    textPadding_ = padding;
    // The padding is an empty left view: a value of 12 starts the text after a 12-wide strip.
    paddingView()->setFrame({0, 0, padding, frame().height()});
    setLeftView(paddingView());
    setLeftViewMode(UITextFieldViewMode::always);
}

void PhoneTextField::applyPlaceholderColor() {
    // Uses the placeholder text as it is at this moment.
    setAttributedPlaceholder(NSAttributedString(
        placeholder(), {std::nullopt, placeholderColor_.value_or(UIColor::white()), std::nullopt}));
}

void PhoneTextField::configureBorder(CGColor color, CGFloat width, CGFloat radius) {
    cornerR = radius;
    applyBorder(*this, color, width, radius);
}

void PhoneTextField::draw(const CGRect& rect) {
    UITextField::draw(rect);
    // Repeated draws pass the same view, so no second line appears.
    addSubview(bottomLineView());
}

} // namespace orvo
