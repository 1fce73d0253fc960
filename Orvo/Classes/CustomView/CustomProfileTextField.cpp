/*
 * Draws a text field as bare text over a thin line. The line is a subview made on the first call
 * of addBottomLine, which both constructors use and each layout pass repeats, while the rect
 * overrides leave the insets to a shared helper.
 */
#include "Classes/CustomView/CustomProfileTextField.hpp"

#include "Classes/CustomView/TextFieldBorder.hpp"

namespace orvo {

using namespace platform;

CustomProfileTextField::CustomProfileTextField(const CGRect& frame) : UITextField(frame) {
    addBottomLine(fieldBorderGrey());
}

CustomProfileTextField::CustomProfileTextField(const NSCoder& coder) : UITextField(coder) {
    addBottomLine(fieldBorderGrey());
}

// Can be called any number of times: the line view is created once, then only recoloured and
// placed again.
void CustomProfileTextField::addBottomLine(UIColor color) {
    setBorderStyle(UITextBorderStyle::none);
    setBackgroundColor(UIColor::clear());
    if (!bottomLine_) {
        bottomLine_ = std::make_shared<UIView>();
        bottomLine_->setAccessibilityIdentifier("field.bottomLine");
        addSubview(bottomLine_);
    }
    bottomLine_->setBackgroundColor(color);
    // One point high along the bottom edge: a field 44 high puts it at y 43.
    bottomLine_->setFrame({0, frame().height() - 1, bounds().width(), 1});
}

CGRect CustomProfileTextField::textRect(const CGRect& bounds) const {
    return insetTextRect(*this, bounds, 0, 0, false);
}

// Takes the same arguments as textRect, so the placeholder stands where the text will.
CGRect CustomProfileTextField::placeholderRect(const CGRect& bounds) const {
    return insetTextRect(*this, bounds, 0, 0, false);
}

CGRect CustomProfileTextField::editingRect(const CGRect& bounds) const {
    // Only the last argument sets editing apart from the other two rects.
    return insetTextRect(*this, bounds, 0, 0, true);
}

void CustomProfileTextField::layoutSubviews() {
    UITextField::layoutSubviews();
    // The size may have changed since construction, so the line is fitted again to the new width
    // and height.
    addBottomLine(fieldBorderGrey());
}

} // namespace orvo
