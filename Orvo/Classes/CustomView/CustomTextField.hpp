#pragma once

#include "Classes/CustomView/PhoneCodeAccessory.hpp"
#include "platform/uikit/UITextField.hpp"

namespace orvo {

// The app's e-mail, phone and name field: a grey rounded border, 16 points of padding, and a
// dialling-code picker that screens show while the text looks like a phone number.
class CustomTextField : public platform::UITextField {
public:
    explicit CustomTextField(const platform::CGRect& frame = {});
    explicit CustomTextField(const platform::NSCoder& coder);

    void configureBorder(platform::CGColor color, platform::CGFloat width, platform::CGFloat radius);

    // Phone-code accessory (made on first use).
    const std::shared_ptr<platform::UIView>& leftPaddingView() { return accessory_.leftPaddingView(); }
    const std::shared_ptr<platform::UIImageView>& imgDropdown() { return accessory_.imgDropdown(); }
    const std::shared_ptr<platform::UIView>& rightLeftView() { return accessory_.rightLeftView(); }
    const std::shared_ptr<platform::UILabel>& phoneCode() { return accessory_.phoneCode(); }
    const std::shared_ptr<platform::UIButton>& btnCode() { return accessory_.btnCode(); }

    platform::CGRect textRect(const platform::CGRect& bounds) const override;
    platform::CGRect placeholderRect(const platform::CGRect& bounds) const override;
    platform::CGRect editingRect(const platform::CGRect& bounds) const override;
    platform::CGRect leftViewRect(const platform::CGRect& bounds) const override;
    platform::CGRect rightViewRect(const platform::CGRect& bounds) const override;
    // Installs the accessory and hides it again (screens show it through isPhoneNumberAvailable).
    void draw(const platform::CGRect& rect) override;

    // A flag for screens; the field does not read it.
    bool isBordered = true;
    platform::CGFloat cornerR = 5;
    platform::CGFloat borderW = 0.5;
    // Screens set it while the text looks like a phone number and show the accessory by it.
    bool isPhoneNumberAvailable = false;

private:
    PhoneCodeAccessory accessory_{*this};
};

} // namespace orvo
