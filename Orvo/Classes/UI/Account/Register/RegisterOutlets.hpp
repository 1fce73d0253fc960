#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

namespace orvo {

class CustomButton;
class CustomTextField;
class CustomTextFieldPassword;

// The older sign-up's views, handed over by its interface file.
struct RegisterOutlets {
    // Where the tab bar goes, and the box of each way.
    platform::WeakRef<platform::UIView> viewTab;
    platform::WeakRef<platform::UIView> viewPhone;
    platform::WeakRef<platform::UIView> viewEmail;
    platform::WeakRef<CustomTextField> tvPhone;
    platform::WeakRef<CustomTextField> tvEmail;
    platform::WeakRef<CustomTextFieldPassword> tvPassword;
    platform::WeakRef<platform::UILabel> lblErrorPhone;
    platform::WeakRef<platform::UILabel> lblErrorEmail;
    platform::WeakRef<platform::UILabel> lblErrorPassword;
    platform::WeakRef<CustomButton> btnNext;
    platform::WeakRef<platform::UIButton> btnLogin;
};

} // namespace orvo
