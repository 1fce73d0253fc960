#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

namespace orvo {

class CustomButton;
class CustomTextField;
class CustomTextFieldPassword;
class PhoneNumberTextField;

// The sign-up screen's views, handed over by its interface file.
struct NewRegisterOutlets {
    // The two tabs and the stack of fields each shows.
    platform::WeakRef<platform::UIView> viewTab;
    platform::WeakRef<platform::UIButton> tabEmail;
    platform::WeakRef<platform::UIButton> tabPhone;
    platform::WeakRef<platform::UIView> stackEmail;
    platform::WeakRef<platform::UIView> stackPhone;
    platform::WeakRef<CustomTextField> tfEmail;
    platform::WeakRef<PhoneNumberTextField> tfPhoneNumber;
    platform::WeakRef<CustomTextFieldPassword> tfPassword;
    platform::WeakRef<CustomTextFieldPassword> tfRetypePassword;
    // Each field's error line.
    platform::WeakRef<platform::UILabel> lbeErrorEmail;
    platform::WeakRef<platform::UILabel> lbErrorPhone;
    platform::WeakRef<platform::UILabel> lbErrorPassword;
    platform::WeakRef<platform::UILabel> lbErrorReType;
    platform::WeakRef<CustomButton> btnRegister;
};

} // namespace orvo
