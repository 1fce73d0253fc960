/*
 * Adapts the phone field to carry the code picker, with drawing installing the accessory and
 * placing a shortened bottom line, and layout recolouring the clear button.
 */
#include "Classes/CustomView/PhoneNumberTextField.hpp"

#include "Extension/Extension+UIImage.hpp"
#include "platform/uikit/FatalError.hpp"

namespace orvo {

using namespace platform;

PhoneNumberTextField::PhoneNumberTextField(const NSCoder& coder) : PhoneTextField(coder) {}

void PhoneNumberTextField::makeInCode(const CGRect& frame) {
    (void)frame;
    fatalError("init(frame:) has not been implemented");
}

CGRect PhoneNumberTextField::leftViewRect(const CGRect& bounds) const {
    return phoneLeftViewRect(bounds);
}

CGRect PhoneNumberTextField::rightViewRect(const CGRect& bounds) const {
    return phoneRightViewRect(bounds);
}

void PhoneNumberTextField::draw(const CGRect& rect) {
    // Goes straight to UITextField because this method adds the bottom line itself, after setting
    // its frame.
    UITextField::draw(rect);
    accessory_.install();
    CGFloat height = frame().height();
    const std::shared_ptr<UIView>& line = bottomLineView();
    // A field 300 wide and 50 high gets a line from x = 66, 234 wide, at y = 49.5.
    line->setFrame({height + 16, height - 0.5, frame().width() - (height + 16), 0.5});
    addSubview(line);
}

void PhoneNumberTextField::layoutSubviews() {
    PhoneTextField::layoutSubviews();
    UIButton* clear = clearButton();
    // With no button or picture yet, nothing changes, and a later layout pass tries again.
    UIImagePtr highlightedImage = clear ? clear->image(highlighted) : nullptr;
    if (!highlightedImage)
        return;
    if (UIImagePtr white = filledWithColor(*highlightedImage, UIColor::white())) {
        clear->setImage(white, normal);
        clear->setImage(white, highlighted);
    }
}

} // namespace orvo
