#pragma once

#include "Classes/CustomView/PhoneCodeAccessory.hpp"
#include "Classes/CustomView/PhoneTextField.hpp"

namespace orvo {

// The phone input of the registration form: the dialling-code picker, a bottom line that leaves
// room at the left, and a white clear button. Made only by interface files.
class PhoneNumberTextField : public PhoneTextField {
public:
    explicit PhoneNumberTextField(const platform::NSCoder& coder);
    // Fields of this kind come from interface files only; this stops the program.
    [[noreturn]] static void makeInCode(const platform::CGRect& frame);

    PhoneCodeAccessory& accessory() { return accessory_; }
    const std::shared_ptr<platform::UIView>& leftPaddingView() { return accessory_.leftPaddingView(); }
    const std::shared_ptr<platform::UIImageView>& imgDropdown() { return accessory_.imgDropdown(); }
    const std::shared_ptr<platform::UIView>& rightLeftView() { return accessory_.rightLeftView(); }
    const std::shared_ptr<platform::UILabel>& phoneCode() { return accessory_.phoneCode(); }
    const std::shared_ptr<platform::UIButton>& btnCode() { return accessory_.btnCode(); }

    platform::CGRect leftViewRect(const platform::CGRect& bounds) const override;
    platform::CGRect rightViewRect(const platform::CGRect& bounds) const override;
    void draw(const platform::CGRect& rect) override;
    void layoutSubviews() override;

private:
    PhoneCodeAccessory accessory_{*this};
};

} // namespace orvo
