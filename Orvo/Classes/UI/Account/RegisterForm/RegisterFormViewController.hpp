#pragma once

#include "App/Base/BaseViewController.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/uikit/UITextField.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class UILabel;
} // namespace platform

namespace orvo {

class CustomTextField;
class RegisterFormPresenter;

// The second step of sign-up: full name, birth date and gender, then the one-time-code step with
// the purpose "registration". Sends nothing and stores nothing itself.
class RegisterFormViewController : public BaseViewController, public platform::UITextFieldDelegate {
public:
    static constexpr std::size_t kLongestFullName = 25;

    RegisterFormViewController();

    std::shared_ptr<RegisterFormPresenter> presenter;
    std::string username;
    std::string password;
    std::string phoneCode = "62";
    // The birth date as sent, "yyyy-MM-dd"; empty until a date is picked.
    std::string dob;
    // The gender wheel's rows.
    std::vector<std::string> gender{"Male", "Female"};

    platform::WeakRef<CustomTextField> tfFullname;
    platform::WeakRef<CustomTextField> tfDob;
    platform::WeakRef<CustomTextField> tfGender;
    platform::WeakRef<platform::UILabel> lblErrorFullname;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The register button.
    void btnRegisterForm();
    // The date wheel's new value: shown as "dd/MM/yyyy", kept as "yyyy-MM-dd". Dates after now are
    // not offered.
    void handleDatePicker(platform::Date date);
    // The gender wheel's row: shown in the field.
    void didSelectGenderRow(int row);

    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;
};

} // namespace orvo
