#include "Classes/CustomView/PasswordTextField.hpp"

#include "platform/uikit/UIImage.hpp"

namespace orvo {

using namespace platform;

PasswordTextField::PasswordTextField(const CGRect& frame) : UITextField(frame) {
    setUp();
}

PasswordTextField::PasswordTextField(const NSCoder& coder) : UITextField(coder) {
    setUp();
}

namespace {

// The toggle's pictures: an open eye shows the text, a struck-out one hides it again.
constexpr const char* kShowPasswordImage = "ic_password_show";
constexpr const char* kHidePasswordImage = "ic_password_hide";
constexpr CGFloat kToggleImageSide = 20;

UIImagePtr toggleImage(const char* name) {
    if (!UIImage::named(name))
        UIImage::registerNamed(name, {kToggleImageSide, kToggleImageSide});
    return UIImage::named(name);
}

} // namespace

void PasswordTextField::setUp() {
    setSecureTextEntry(true);
    toggle_ = std::make_shared<UIButton>(UIButtonType::custom);
    // Pictures, not words: the toggle is 25 points wide, where "Show" would read "…".
    toggle_->setImage(toggleImage(kShowPasswordImage), normal);
    toggle_->setImage(toggleImage(kHidePasswordImage), selected);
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
