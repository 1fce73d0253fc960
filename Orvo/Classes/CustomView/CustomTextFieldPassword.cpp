/*
 * Gives the password field its border, 16-point text padding and a fixed slot for the right-hand
 * view, on top of PasswordTextField. Both constructors apply the border from the in-class
 * defaults, and configureBorder can restyle it later.
 */
#include "Classes/CustomView/CustomTextFieldPassword.hpp"

#include "Classes/CustomView/TextFieldBorder.hpp"

namespace orvo {

using namespace platform;

CustomTextFieldPassword::CustomTextFieldPassword(const CGRect& frame) : PasswordTextField(frame) {
    configureBorder(fieldBorderGrey(), bordersWidth, cornersRadius);
}

CustomTextFieldPassword::CustomTextFieldPassword(const NSCoder& coder) : PasswordTextField(coder) {
    configureBorder(fieldBorderGrey(), bordersWidth, cornersRadius);
}

void CustomTextFieldPassword::configureBorder(CGColor color, CGFloat width, CGFloat radius) {
    cornersRadius = radius;
    applyBorder(*this, color, width, radius);
}

CGRect CustomTextFieldPassword::textRect(const CGRect& bounds) const {
    return insetTextRect(*this, bounds, 16, 16, false);
}

CGRect CustomTextFieldPassword::placeholderRect(const CGRect& bounds) const {
    return insetTextRect(*this, bounds, 16, 16, false);
}

CGRect CustomTextFieldPassword::editingRect(const CGRect& bounds) const {
    return insetTextRect(*this, bounds, 16, 16, true);
}

// The slot is 25 points wide and ends 5 points before the right edge: in bounds 300 wide it runs
// from 270 to 295, over the full height.
CGRect CustomTextFieldPassword::rightViewRect(const CGRect& bounds) const {
    return {bounds.width() - 30, 0, 25, bounds.height()};
}

} // namespace orvo
