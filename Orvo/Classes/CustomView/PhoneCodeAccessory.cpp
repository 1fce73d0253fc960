/*
 * Builds the parts of a phone field's code picker on demand and hangs them on the field. Each
 * getter creates its view once and then returns the stored one, so install can run on every draw
 * pass without making duplicates. The rectangle functions at the end give the fields their side
 * view positions.
 */
#include "Classes/CustomView/PhoneCodeAccessory.hpp"

#include "Classes/CustomView/KitFonts.hpp"

namespace orvo {

using namespace platform;

const std::shared_ptr<UIView>& PhoneCodeAccessory::leftPaddingView() {
    if (!leftPaddingView_) {
        leftPaddingView_ = std::make_shared<UIView>(CGRect{0, 0, 20, field_.frame().height()});
        leftPaddingView_->setBackgroundColor(UIColor::clear());
    }
    return leftPaddingView_;
}

const std::shared_ptr<UIImageView>& PhoneCodeAccessory::imgDropdown() {
    if (!imgDropdown_) {
        imgDropdown_ = std::make_shared<UIImageView>(UIImage::named("ic_arrow_down"));
        // Sits to the right of the 40-wide code label and ends at 59, inside the 60-wide picker.
        // In a field 50 high the y is 25 - 8 = 17.
        imgDropdown_->setFrame({45, field_.frame().height() * 0.5 - 8, 14, 14});
        imgDropdown_->setContentMode(UIViewContentMode::scaleAspectFit);
    }
    return imgDropdown_;
}

const std::shared_ptr<UIView>& PhoneCodeAccessory::rightLeftView() {
    if (!rightLeftView_) {
        CGRect f = field_.frame();
        rightLeftView_ = std::make_shared<UIView>(CGRect{f.width() - 60, 0, 60, f.height()});
        rightLeftView_->setBackgroundColor(UIColor::clear());
    }
    return rightLeftView_;
}

const std::shared_ptr<UILabel>& PhoneCodeAccessory::phoneCode() {
    if (!phoneCode_) {
        phoneCode_ = std::make_shared<UILabel>(CGRect{0, 0, 40, field_.frame().height()});
        phoneCode_->setText("ID");
        phoneCode_->setFont(fontNamed("OpenSans-SemiBold", 12));
        phoneCode_->setTextColor(UIColor::white());
        phoneCode_->setTextAlignment(NSTextAlignment::center);
    }
    return phoneCode_;
}

const std::shared_ptr<UIButton>& PhoneCodeAccessory::btnCode() {
    if (!btnCode_) {
        btnCode_ = std::make_shared<UIButton>(CGRect{0, 0, 60, field_.frame().height()});
        btnCode_->setTitle("", normal);
        btnCode_->setBackgroundColor(UIColor::clear());
    }
    return btnCode_;
}

void PhoneCodeAccessory::install() {
    field_.setTintColor(field_.textColor());
    field_.setLeftView(leftPaddingView());
    field_.setLeftViewMode(UITextFieldViewMode::always);
    field_.setRightView(rightLeftView());
    field_.setRightViewMode(UITextFieldViewMode::always);
    // The order sets the stacking: the button goes in last, so it covers the label and arrow and
    // receives the touches.
    UIView& picker = *rightLeftView();
    picker.addSubview(phoneCode());
    picker.addSubview(imgDropdown());
    picker.addSubview(btnCode());
}

CGRect phoneLeftViewRect(const CGRect& bounds) {
    return {0, -1.5, 20, bounds.height()};
}

// Anchors the picker to the right edge: bounds 300 wide give x = 230 and width 70. The -1.5 lifts
// it slightly, as on the left.
CGRect phoneRightViewRect(const CGRect& bounds) {
    return {bounds.width() - 70, -1.5, 70, bounds.height()};
}

} // namespace orvo
