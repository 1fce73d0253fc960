/*
 * Puts a date wheel in place of the field's keyboard and keeps the wheel, the field's text and the
 * presenter's date in step. On load the stored date goes to all three; afterwards each turn of the
 * wheel goes to the presenter and the field. Save depends on the field's text alone, while the
 * date sent comes from the presenter.
 */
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
    : ProfileFieldViewController("BirthdateViewController",
                                 {"Birthdate", "Birthdate", "dd/mm/yyyy", "Save"}) {}

void BirthdateViewController::viewDidLoad() {
    ProfileFieldViewController::viewDidLoad();
    datePicker_ = std::make_shared<platform::UIDatePicker>();
    datePicker_->setDatePickerMode(platform::UIDatePickerMode::date);
    datePicker_->addTarget(this, &BirthdateViewController::handleDatePicker, platform::valueChanged);
    datePicker_->setMaximumDate(platform::Date::now());
    if (auto* input = outlets().field.get()) {
        input->setInputView(datePicker_);
        addDoneButtonOnKeyboard(*input);
    }
    if (auto* clear = outlets().btnClearTF.get()) {
        clear->setHidden(true);
    }
    // Stays empty when the profile, its data or its birth date is missing; the field is then blank
    // and Save unusable until a date is picked.
    std::optional<platform::Date> stored;
    if (const auto profile = ProfileStore::read(); profile && profile->data && profile->data->dob) {
        stored = platform::Date{static_cast<double>(*profile->data->dob)};
    }
    if (presenter_) {
        presenter_->storedDateRead(stored);
    }
    std::string shown;
    if (stored) {
        datePicker_->setDate(*stored);
        platform::DateFormatter format("yyyy-MM-dd");
        // A fixed locale keeps the user's region settings from changing how the stored date is
        // written.
        format.setLocale(platform::Locale("en_US"));
        shown = format.string(*stored);
    }
    if (auto* input = outlets().field.get()) {
        input->setText(shown);
    }
    // Comes after the text is set, because the button's state is read from the field.
    updateSaveButton();
}

void BirthdateViewController::updateSaveButton() {
    setSaveUsable(!fieldText().empty());
}

void BirthdateViewController::handleDatePicker() {
    if (!datePicker_) {
        return;
    }
    const platform::Date picked = datePicker_->date();
    if (presenter_) {
        presenter_->datePicked(picked);
    }
    if (auto* input = outlets().field.get()) {
        // 5 March 1990 reads "05/03/90" here but "1990-03-05" when it came from the profile; the
        // text is display only and is not parsed back.
        input->setText(platform::DateFormatter("dd/MM/yy").string(picked));
    }
    updateSaveButton();
}

void BirthdateViewController::clearTFDidTapped() {
    if (auto* input = outlets().field.get()) {
        input->becomeFirstResponder();
    }
}

void BirthdateViewController::saveDidTapped() {
    if (presenter_) {
        presenter_->saveTapped();
    }
}

} // namespace orvo
