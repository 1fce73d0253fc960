#include "Classes/CustomView/PasswordTextField.hpp"

namespace orvo {

using namespace platform;

PasswordTextField::PasswordTextField(const CGRect& frame) : UITextField(frame) {
    setUp();
}

PasswordTextField::PasswordTextField(const NSCoder& coder) : UITextField(coder) {
    setUp();
}

void PasswordTextField::setUp() {
    setSecureTextEntry(true);
    toggle_ = std::make_shared<UIButton>(UIButtonType::custom);
    toggle_->setTitle("Show", normal);
    toggle_->setTitle("Hide", selected);
    toggle_->setTitleColor(UIColor::gray(), normal);
    toggle_->setAccessibilityIdentifier("password.toggle");
    toggle_->addTarget(this, &PasswordTextField::toggleSecureEntry, touchUpInside);
    setRightView(toggle_);
    setRightViewMode(UITextFieldViewMode::always);
}

void PasswordTextField::toggleSecureEntry() {
    setSecureTextEntry(!isSecureTextEntry());
    toggle_->setSelected(!isSecureTextEntry());
}

} // namespace orvo
