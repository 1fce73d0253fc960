#pragma once

#include "Classes/UI/Account/ProfileField/ProfileFieldViewController.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/uikit/UIDatePicker.hpp"

#include <memory>

namespace orvo {

class BirthdatePresenter;

// Edits the profile's birth date with a date wheel (no date after the screen opened). The stored
// date shows as "yyyy-MM-dd", a picked one as "dd/MM/yy"; Save sends `dateSelected`.
class BirthdateViewController : public ProfileFieldViewController {
public:
    BirthdateViewController();

    std::shared_ptr<BirthdatePresenter> presenter;
    platform::WeakRef<CustomTextField> tfBirthdate;
    std::shared_ptr<platform::UIDatePicker> datePicker;
    // What Save sends: the stored birth date when there is one (so an untouched wheel keeps it),
    // else the moment the screen was created; the wheel changes it.
    platform::Date dateSelected;

    void viewDidLoad() override;
    void saveDidTapped() override;
    // The clear button brings the wheel up instead.
    void clearTFDidTapped() override;
    void handleDatePicker();

private:
    void updateSaveButton();
};

} // namespace orvo
