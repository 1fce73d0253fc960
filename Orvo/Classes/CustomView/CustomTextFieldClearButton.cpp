/*
 * Recolours the field's button subviews grey after each layout pass. Their normal-state image
 * becomes a template because the tint colour applies to template images; subviews of other types
 * are skipped.
 */
#include "Classes/CustomView/CustomTextFieldClearButton.hpp"

namespace orvo {

using namespace platform;

void CustomTextFieldClearButton::layoutSubviews() {
    UITextField::layoutSubviews();
    for (const auto& subview : subviews()) {
        auto* button = dynamic_cast<UIButton*>(subview.get());
        if (!button)
            continue;
        UIImagePtr image = button->image(normal);
        button->setImage(image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr,
                         normal);
        button->setTintColor(UIColor::rgb255(145, 145, 145));
    }
}

} // namespace orvo
