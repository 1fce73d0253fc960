#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateViewController.hpp"

#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdatePresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/Extension+UITextField.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/uikit/UIButton.hpp"

namespace orvo {

BirthdateViewController::BirthdateViewController()
    : ProfileFieldViewController("BirthdateViewController", {"Birthdate", "Birthdate", "dd/mm/yyyy", "Save"}),
      dateSelected(platform::Date::now()) {}

void BirthdateViewController::viewDidLoad() {
    ProfileFieldViewController::viewDidLoad();
    tfBirthdate = field.get();
    datePicker = std::make_shared<platform::UIDatePicker>();
    datePicker->setDatePickerMode(platform::UIDatePickerMode::date);
    datePicker->addTarget(this, &BirthdateViewController::handleDatePicker, platform::valueChanged);
    datePicker->setMaximumDate(platform::Date::now());
    if (auto* input = field.get()) {
        input->setInputView(datePicker);
        addDoneButtonOnKeyboard(*input);
    }
    if (auto* clear = btnClearTF.get()) {
        clear->setHidden(true);
    }
    std::string shown;
    const auto profile = ProfileStore::read();
    if (profile && profile->data && profile->data->dob) {
        const platform::Date stored{static_cast<double>(*profile->data->dob)};
        dateSelected = stored;
        datePicker->setDate(stored);
        platform::DateFormatter format("yyyy-MM-dd");
        format.setLocale(platform::Locale("en_US"));
        shown = format.string(stored);
    }
    if (auto* input = field.get()) {
        input->setText(shown);
    }
    updateSaveButton();
}

void BirthdateViewController::updateSaveButton() {
    setSaveUsable(!fieldText().empty());
}

void BirthdateViewController::handleDatePicker() {
    if (!datePicker) {
        return;
    }
    dateSelected = datePicker->date();
    if (auto* input = field.get()) {
        input->setText(platform::DateFormatter("dd/MM/yy").string(dateSelected));
    }
    updateSaveButton();
}

void BirthdateViewController::clearTFDidTapped() {
    if (auto* input = field.get()) {
        input->becomeFirstResponder();
    }
}

void BirthdateViewController::saveDidTapped() {
    if (presenter) {
        presenter->saveBirthdate(dateSelected);
    }
}

} // namespace orvo
