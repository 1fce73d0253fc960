/*
 * Rounds the button at construction from cornerR; later changes of border and radius go through
 * configureBorder.
 */
#include "Classes/CustomView/CustomButton.hpp"

#include "Classes/CustomView/TextFieldBorder.hpp"

namespace orvo {

using namespace platform;

CustomButton::CustomButton(const CGRect& frame) : UIButton(frame) {
    layer()->setCornerRadius(cornerR);
}

CustomButton::CustomButton(const NSCoder& coder) : UIButton(coder) {
    layer()->setCornerRadius(cornerR);
}

void CustomButton::configureBorder(CGColor color, CGFloat width, CGFloat radius) {
    // The field is updated along with the layer, so cornerR keeps telling the radius last asked
    // for.
    cornerR = radius;
    applyBorder(*this, color, width, radius);
}

} // namespace orvo
