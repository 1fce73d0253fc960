/*
 * Edits the gender through a picker wheel that stands in for the keyboard. Loading reads the
 * stored gender, passes it to the presenter and places the wheel on the presenter's selected row.
 * Turning the wheel reports the row to the presenter and writes its title into the field, and Save
 * hands the field's text to the presenter. The selected row therefore lives in the presenter,
 * while the value to save is taken from the field.
 */
#include "Classes/UI/Account/ProfileField/Gender/GenderViewController.hpp"

#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIToolbar.hpp"

namespace orvo {

GenderViewController::GenderViewController()
    : ProfileFieldViewController("GenderViewController", {"Gender", "Gender", "select gender", "Save"}) {}

void GenderViewController::viewDidLoad() {
    ProfileFieldViewController::viewDidLoad();
    const double width = platform::UIScreen::main().bounds().size.width;
    picker_ = std::make_shared<platform::UIPickerView>(platform::CGRect{0, 200, width, 300});
    picker_->setBackgroundColor(platform::UIColor::white());
    picker_->setDataSource(this);
    picker_->setDelegate(this);
    auto toolbar =
        std::make_shared<platform::UIToolbar>(platform::CGRect{0, 0, width, platform::UIToolbar::height});
    toolbar->setTintColor(platform::UIColor::rgb255(76, 217, 100));
    toolbar->setAccessibilityIdentifier("gender.toolbar");
    auto done = std::make_shared<platform::UIBarButtonItem>("Done", platform::UIBarButtonItemStyle::done);
    // The action holds the screen weakly, so a tap that comes after the screen has gone does
    // nothing.
    done->setAction([self = platform::WeakRef<GenderViewController>(this)](platform::UIBarButtonItem&) {
        if (auto* screen = self.get()) {
            screen->donePicker();
        }
    });
    toolbar->setItems({done});
    if (auto* input = outlets().field.get()) {
        input->setInputView(picker_);
        input->setInputAccessoryView(toolbar);
    }
    if (auto* clear = outlets().btnClearTF.get()) {
        clear->setHidden(true);
    }
    std::optional<std::string> stored;
    if (const auto profile = ProfileStore::read(); profile && profile->data) {
        stored = profile->data->gender;
    }
    // The presenter gets the stored gender before its selected row is read below, so the wheel can
    // start on it. Without a profile it is given an empty optional.
    const std::string shown = presenter_ ? presenter_->storedGenderRead(stored) : "";
    if (auto* input = outlets().field.get()) {
        input->setText(shown);
    }
    updateSaveButton();
    picker_->reloadAllComponents();
    picker_->selectRow(presenter_ ? presenter_->choice().selectedRow : 0, 0, false);
}

// Any text in the field makes Save usable. This runs on load, after the text is set, and again on
// Done.
void GenderViewController::updateSaveButton() {
    setSaveUsable(!fieldText().empty());
}

// A row without a title leaves the field as it was.
void GenderViewController::showRow(int row) {
    const auto title = GenderPresenter::rowTitle(row);
    if (!title) {
        return;
    }
    if (auto* input = outlets().field.get()) {
        input->setText(*title);
    }
}

// Beginning to edit writes the selected row's title at once, so a user who taps Done without
// turning the wheel still has a value. Without a presenter, row 0 is used.
void GenderViewController::textFieldDidBeginEditing(platform::UITextField& field) {
    (void)field;
    showRow(presenter_ ? presenter_->choice().selectedRow : 0);
}

void GenderViewController::donePicker() {
    updateSaveButton();
    if (auto* input = outlets().field.get()) {
        input->resignFirstResponder();
    }
}

void GenderViewController::clearTFDidTapped() {
    if (auto* input = outlets().field.get()) {
        input->becomeFirstResponder();
    }
}

void GenderViewController::saveDidTapped() {
    if (presenter_) {
        presenter_->saveTapped(fieldText());
    }
}

int GenderViewController::numberOfComponents(platform::UIPickerView& wheel) {
    (void)wheel;
    return 1;
}

// The row count and the titles both come from GenderPresenter, so the wheel and the list stay in
// step.
int GenderViewController::numberOfRows(platform::UIPickerView& wheel, int component) {
    (void)wheel, (void)component;
    return static_cast<int>(GenderPresenter::genders().size());
}

std::optional<std::string> GenderViewController::titleForRow(platform::UIPickerView& wheel, int row,
                                                             int component) {
    (void)wheel, (void)component;
    return GenderPresenter::rowTitle(row);
}

// The presenter learns the row first, so the next time editing begins the field shows this row
// again.
void GenderViewController::didSelectRow(platform::UIPickerView& wheel, int row, int component) {
    (void)wheel, (void)component;
    if (presenter_) {
        presenter_->rowPicked(row);
    }
    showRow(row);
}

} // namespace orvo
