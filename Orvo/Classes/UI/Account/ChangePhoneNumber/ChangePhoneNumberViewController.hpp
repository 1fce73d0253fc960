#pragma once

#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/UI/Account/Otp/OtpState.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// During sign-up by phone, the new number typed twice; each field takes only numbers that begin
// with 62, typed digit by digit. Equal numbers open a new code screen for the new number with the
// sign-up data carried along.
class ChangePhoneNumberViewController : public platform::UIViewController,
                                        public platform::UITextFieldDelegate {
public:
    ChangePhoneNumberViewController();

    // Loads the screen with what the sign-up has gathered; absent interest lists come as empty.
    static std::shared_ptr<ChangePhoneNumberViewController>
    create(std::string username, std::string password, std::string fullName, std::string registerType,
           std::vector<std::int64_t> interest, std::vector<std::string> interestStringArray);

    platform::WeakRef<CustomTextField> phoneNumber;
    platform::WeakRef<CustomTextField> repeatPhoneNumber;
    platform::WeakRef<platform::UILabel> lblErrorPhone;
    platform::WeakRef<platform::UILabel> lblErrorRepeatPhone;
    // What the sign-up gathered, as the screen was opened with it (none without `create`); the
    // next code step takes it with the new number.
    const std::optional<OtpInput>& opened() const { return opened_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The number filter of both fields: an empty field takes only "6", a field holding one
    // character only "2"; anything longer takes every change.
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;
    // The submit button.
    void doClickChangePhoneNumber();

private:
    std::optional<OtpInput> opened_;
};

} // namespace orvo
