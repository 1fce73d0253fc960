#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/uikit/UIDatePicker.hpp"
#include "platform/uikit/UIPickerView.hpp"
#include "platform/uikit/UITextField.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class UILabel;
} // namespace platform

namespace orvo {

class CustomTextField;
class RegisterFormPresenter;

// The second step of sign-up: full name, birth date and gender, then the one-time-code step with
// the purpose "registration". Sends nothing and stores nothing itself.
class RegisterFormViewController : public BaseViewController,
                                   public platform::UITextFieldDelegate,
                                   public platform::UIPickerViewDataSource,
                                   public platform::UIPickerViewDelegate {
public:
    static constexpr std::size_t kLongestFullName = 25;

    RegisterFormViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<RegisterFormPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<RegisterFormPresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }
    // The birth date as sent, "yyyy-MM-dd"; empty until a date is picked.
    const std::string& dob() const { return dob_; }
    // The gender wheel's rows.
    const std::vector<std::string> gender{"Male", "Female"};

    platform::WeakRef<CustomTextField> tfFullname;
    platform::WeakRef<CustomTextField> tfDob;
    platform::WeakRef<CustomTextField> tfGender;
    platform::WeakRef<platform::UILabel> lblErrorFullname;
    // The date wheel (the input view of `tfDob`), latest date the moment it was set up.
    std::shared_ptr<platform::UIDatePicker> datePicker;
    // The gender wheel (the input view of `tfGender`).
    std::shared_ptr<platform::UIPickerView> genderPicker;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The register button.
    void btnRegisterForm();
    // The date wheel's new value: shown as "dd/MM/yyyy", kept as "yyyy-MM-dd" (today without a wheel).
    void handleDatePicker();

    // The gender wheel: one component of `gender`; a chosen row is shown in the field.
    int numberOfComponents(platform::UIPickerView& picker) override;
    int numberOfRows(platform::UIPickerView& picker, int component) override;
    std::optional<std::string> titleForRow(platform::UIPickerView& picker, int row, int component) override;
    void didSelectRow(platform::UIPickerView& picker, int row, int component) override;

    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;

private:
    void setupTextFields();
    void setupPickers();

    std::string dob_;
    std::shared_ptr<RegisterFormPresenter> presenter_;
};

} // namespace orvo
