/*
 * Rebuilds the left icon and the tinted placeholder whenever the image or the colour is set.
 */
#include "Classes/CustomView/DesignableUITextField.hpp"

#include "platform/uikit/UIImageView.hpp"

namespace orvo {

using namespace platform;

void DesignableUITextField::setLeftImage(UIImagePtr image) {
    leftImage_ = std::move(image);
    updateView();
}

void DesignableUITextField::setColor(UIColor color) {
    color_ = color;
    updateView();
}

// Each call with an image makes a new image view; without one the left view is cleared. The
// placeholder is recoloured in both cases.
void DesignableUITextField::updateView() {
    if (leftImage_) {
        setLeftViewMode(UITextFieldViewMode::always);
        auto icon = std::make_shared<UIImageView>(CGRect{0, 0, imageWidth_, imageHeight_});
        icon->setContentMode(UIViewContentMode::scaleAspectFit);
        icon->setImage(leftImage_);
        icon->setTintColor(color_);
        setLeftView(icon);
    } else {
        setLeftViewMode(UITextFieldViewMode::never);
        setLeftView(nullptr);
    }
    setAttributedPlaceholder(NSAttributedString(placeholder(), {std::nullopt, color_, std::nullopt}));
}

CGRect DesignableUITextField::leftViewRect(const CGRect& bounds) const {
    // Moves the icon without resizing it: a padding of 8 puts it 8 points further right.
    return UITextField::leftViewRect(bounds).offsetBy(leftPadding_, 0);
}

} // namespace orvo
