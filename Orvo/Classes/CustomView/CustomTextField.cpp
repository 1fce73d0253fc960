/*
 * Gives a text field its rounded border, 16 points of padding and a phone-code accessory. Both
 * constructors apply the border from the in-class defaults, the rect overrides place the text and
 * side views through shared helpers, and drawing installs the accessory.
 */
#include "Classes/CustomView/CustomTextField.hpp"

#include "Classes/CustomView/TextFieldBorder.hpp"

namespace orvo {

using namespace platform;

CustomTextField::CustomTextField(const CGRect& frame) : UITextField(frame) {
    configureBorder(fieldBorderGrey(), borderW, cornerR);
}

CustomTextField::CustomTextField(const NSCoder& coder) : UITextField(coder) {
    configureBorder(fieldBorderGrey(), borderW, cornerR);
}

void CustomTextField::configureBorder(CGColor color, CGFloat width, CGFloat radius) {
    cornerR = radius;
    applyBorder(*this, color, width, radius);
}

CGRect CustomTextField::textRect(const CGRect& bounds) const {
    return insetTextRect(*this, bounds, 16, 16, false);
}

CGRect CustomTextField::placeholderRect(const CGRect& bounds) const {
    return insetTextRect(*this, bounds, 16, 16, false);
}

CGRect CustomTextField::editingRect(const CGRect& bounds) const {
    return insetTextRect(*this, bounds, 16, 16, true);
}

CGRect CustomTextField::leftViewRect(const CGRect& bounds) const {
    return phoneLeftViewRect(bounds);
}

CGRect CustomTextField::rightViewRect(const CGRect& bounds) const {
    return phoneRightViewRect(bounds);
}

// Each draw sets the accessory's two side views back to hidden, so a screen that shows them has to
// do it again after a redraw.
void CustomTextField::draw(const CGRect& rect) {
    UITextField::draw(rect);
    accessory_.install();
    accessory_.leftPaddingView()->setHidden(true);
    accessory_.rightLeftView()->setHidden(true);
}

} // namespace orvo
