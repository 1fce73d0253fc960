#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldViewController.hpp"
#include "platform/uikit/UIPickerView.hpp"

#include <memory>
#include <utility>

namespace orvo {

class GenderPresenter;

// Sets the profile's gender from a two-row wheel ("Male", "Female"); Save sends it in lower case.
// The wheel starts on the stored gender, so beginning to edit keeps it.
class GenderViewController : public ProfileFieldViewController,
                             public platform::UIPickerViewDataSource,
                             public platform::UIPickerViewDelegate {
public:
    GenderViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<GenderPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<GenderPresenter> presenter, ModuleKey) { presenter_ = std::move(presenter); }
    // The wheel, made when the view loads; the field shows it in place of a keyboard.
    platform::UIPickerView* picker() const { return picker_.get(); }

    void viewDidLoad() override;
    void saveDidTapped() override;
    // The clear button brings the wheel up instead.
    void clearTFDidTapped() override;
    // The toolbar's Done.
    void donePicker();

    void textFieldDidBeginEditing(platform::UITextField& field) override;
    int numberOfComponents(platform::UIPickerView& wheel) override;
    int numberOfRows(platform::UIPickerView& wheel, int component) override;
    std::optional<std::string> titleForRow(platform::UIPickerView& wheel, int row, int component) override;
    void didSelectRow(platform::UIPickerView& wheel, int row, int component) override;

private:
    void updateSaveButton();
    void showRow(int row);

    std::shared_ptr<platform::UIPickerView> picker_;
    std::shared_ptr<GenderPresenter> presenter_;
};

} // namespace orvo
