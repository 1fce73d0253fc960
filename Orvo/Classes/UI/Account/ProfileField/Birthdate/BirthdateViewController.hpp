#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldViewController.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/uikit/UIDatePicker.hpp"

#include <memory>
#include <utility>

namespace orvo {

class BirthdatePresenter;

// Edits the profile's birth date with a date wheel (no date after the screen opened). The stored
// date shows as "yyyy-MM-dd", a picked one as "dd/MM/yy"; Save sends the presenter's choice.
class BirthdateViewController : public ProfileFieldViewController {
public:
    BirthdateViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<BirthdatePresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<BirthdatePresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }
    // The wheel, made when the view loads; the field shows it in place of a keyboard.
    platform::UIDatePicker* datePicker() const { return datePicker_.get(); }

    void viewDidLoad() override;
    void saveDidTapped() override;
    // The clear button brings the wheel up instead.
    void clearTFDidTapped() override;
    void handleDatePicker();

private:
    void updateSaveButton();

    std::shared_ptr<platform::UIDatePicker> datePicker_;
    std::shared_ptr<BirthdatePresenter> presenter_;
};

} // namespace orvo
