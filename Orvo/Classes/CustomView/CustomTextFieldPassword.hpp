#pragma once

#include "Classes/CustomView/PasswordTextField.hpp"

namespace orvo {

// The app's password field: the grey rounded border and padding of the kit's fields, with the
// show/hide toggle at the right.
class CustomTextFieldPassword : public PasswordTextField {
public:
    explicit CustomTextFieldPassword(const platform::CGRect& frame = {});
    explicit CustomTextFieldPassword(const platform::NSCoder& coder);

    void configureBorder(platform::CGColor color, platform::CGFloat width, platform::CGFloat radius);

    platform::CGRect textRect(const platform::CGRect& bounds) const override;
    platform::CGRect placeholderRect(const platform::CGRect& bounds) const override;
    platform::CGRect editingRect(const platform::CGRect& bounds) const override;
    platform::CGRect rightViewRect(const platform::CGRect& bounds) const override;

    platform::CGFloat cornersRadius = 5;
    platform::CGFloat bordersWidth = 0.5;
};

} // namespace orvo
