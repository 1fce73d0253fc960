/*
 * Styles the kit's fields through the view's layer and works out text insets that leave room for
 * the clear button.
 */
#include "Classes/CustomView/TextFieldBorder.hpp"

#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"

namespace orvo {

using namespace platform;

UIColor fieldBorderGrey() {
    return palette::borderGrey;
}

void applyBorder(UIView& view, CGColor color, CGFloat width, CGFloat radius) {
    CALayer& layer = *view.layer();
    layer.setBorderColor(color);
    layer.setBorderWidth(width);
    layer.setBackgroundColor(UIColor::clear());
    layer.setCornerRadius(radius);
}

CGRect insetTextRect(const UITextField& field, const CGRect& bounds, CGFloat left, CGFloat right,
                     bool editing) {
    UITextFieldViewMode mode = field.clearButtonMode();
    // `editing` says which rectangle is asked for, so whileEditing and unlessEditing each reserve
    // the room in only one of the two states. The 28 replaces `right` and is not added to it: 200
    // wide with left 12 and mode always leaves 160.
    bool clearButtonRoom =
        mode == UITextFieldViewMode::always ||
        mode == (editing ? UITextFieldViewMode::whileEditing : UITextFieldViewMode::unlessEditing);
    return bounds.inset({0, left, 0, clearButtonRoom ? 28 : right});
}

} // namespace orvo
