#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileProtocols.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileNavigationType.hpp"
#include "Classes/UI/Account/CountryCode/DidSelectCodeDelegate.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDatePicker.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIPickerView.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class TalentEditDataProfilePresenter;

// Edits one datum of the short-video profile: the user name, full name, birth date (date wheel),
// gender (picker), phone number with its country code, or e-mail address. Names, birth date and
// gender are saved at once; a new e-mail address or phone number is checked for availability on
// every edit and then confirmed with a one-time code.
class TalentEditDataProfileViewController : public platform::UIViewController,
                                            public TalentEditDataProfileViewProtocol,
                                            public DidSelectCodeDelegate,
                                            public platform::UIPickerViewDataSource,
                                            public platform::UIPickerViewDelegate {
public:
    // The notice band's looks.
    enum class NoticeLook { error, success, checking };

    static constexpr double kNoticeSeconds = 3.0;
    static constexpr double kFadeSeconds = 0.3;

    TalentEditDataProfileViewController();

    std::optional<TalentEditProfileNavigationType> navType;
    std::shared_ptr<TalentEditDataProfilePresenter> presenter;

    platform::WeakRef<platform::UIButton> countryCodeBtn;
    platform::WeakRef<platform::UITextField> countryCodeField;
    platform::WeakRef<platform::UIButton> deletePhoneBtn;
    platform::WeakRef<platform::UITextField> phoneTextField;
    platform::WeakRef<platform::UIView> phoneNumberContainerView;
    platform::WeakRef<platform::UIView> helperPhoneText;
    // The dialling code without "+": the stored profile's, or "62" when none is stored.
    std::string phoneCode;
    platform::WeakRef<platform::UIView> textFieldContainer;
    platform::WeakRef<platform::UIView> usernameHelperTextContainer;
    platform::WeakRef<platform::UIButton> deleteBtn;
    // The clear button's width (0 where it is hidden).
    double widthDeleteBtn = 32;
    platform::WeakRef<platform::UILabel> titleTextField;
    platform::WeakRef<platform::UIButton> saveBtn;
    platform::WeakRef<platform::UIView> failedSuccessView;
    platform::WeakRef<platform::UILabel> failedSuccessLabel;
    platform::WeakRef<platform::UITextField> textField;

    // The birth date's wheel and the gender picker, while their kind is edited.
    std::shared_ptr<platform::UIDatePicker> datePicker;
    std::shared_ptr<platform::UIPickerView> genderPicker;
    static const std::vector<std::string>& genderItems();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Actions.
    void saveTapped();
    void clearField();
    void clearPhoneField();
    void countryCodeTapped();
    void DoneToolbarBtnDidPressed();
    void checkingEmail();
    void checkingPhoneNumber();

    // The birth date's texts: "dd MMMM yyyy" in the device's locale and time zone.
    static std::string showBirthDate(platform::Date date);

    void drawSave(const LoadState<std::string>& save) override;
    void drawCheck(const LoadState<std::string>& check) override;
    void didSelectCode(const std::string& code, const std::string& dialCode) override;

    int numberOfComponents(platform::UIPickerView& picker) override;
    int numberOfRows(platform::UIPickerView& picker, int component) override;
    std::optional<std::string> titleForRow(platform::UIPickerView& picker, int row, int component) override;
    void didSelectRow(platform::UIPickerView& picker, int row, int component) override;

    // Save at alpha 1 taking touches, or at alpha 0.5 ignoring them.
    void setSaveEnabled(bool enabled);
    void showNotice(const std::string& text, NoticeLook look);
    void hideNotice();
    void leaveWithFade();

private:
    struct TextKind {
        const char* caption;
        const char* placeholder;
        std::size_t limit;
        std::function<bool(std::size_t)> saveWhen;
    };

    void setupView();
    void setupText(const TextKind& kind, std::optional<std::string> stored);
    void setupBirthdate();
    void setupGender();
    void setupEmail();
    void setupPhoneNumber();
    void setupActions();
    void addDownArrow(platform::UITextField& field);
    std::shared_ptr<platform::UIView> doneToolbar();
    // Typing past `limit` characters has no effect; a longer text found at the start is emptied.
    void limitLength(platform::UITextField& field, std::size_t limit);
    // Save follows `rule` of the field's text from every editing event on.
    void followSaveRule(platform::UITextField& field, std::function<bool(std::size_t)> rule);
    void validateEmail();
    void validatePhoneNumber();
    void showPickedDate();
    void afterNotice(std::function<void(TalentEditDataProfileViewController&)> step);
    void showSaveLoading(bool loading);
    void showCheckLoading();
    void showSaveSuccess(const std::string& message);
    void showCheckSuccess(const std::string& message);
    void showFailure(const std::string& message);
    // One leading "0" dropped.
    static std::string withoutLeadingZero(const std::string& number);
    std::string textOf(const platform::WeakRef<platform::UITextField>& field) const;
};

} // namespace orvo
