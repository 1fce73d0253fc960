#include "Classes/UI/Account/ProfileField/Gender/GenderViewController.hpp"

#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIToolbar.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace {

std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string capitalisedFirst(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

} // namespace

GenderViewController::GenderViewController()
    : ProfileFieldViewController("GenderViewController", {"Gender", "Gender", "select gender", "Save"}) {}

void GenderViewController::viewDidLoad() {
    ProfileFieldViewController::viewDidLoad();
    tfGender = field.get();
    const double width = platform::UIScreen::main().bounds().size.width;
    picker = std::make_shared<platform::UIPickerView>(platform::CGRect{0, 200, width, 300});
    picker->setBackgroundColor(platform::UIColor::white());
    picker->setDataSource(this);
    picker->setDelegate(this);
    auto toolbar =
        std::make_shared<platform::UIToolbar>(platform::CGRect{0, 0, width, platform::UIToolbar::height});
    toolbar->setTintColor(platform::UIColor::rgb255(76, 217, 100));
    toolbar->setAccessibilityIdentifier("gender.toolbar");
    auto done = std::make_shared<platform::UIBarButtonItem>("Done", platform::UIBarButtonItemStyle::done);
    done->setAction([self = platform::WeakRef<GenderViewController>(this)](platform::UIBarButtonItem&) {
        if (auto* screen = self.get()) {
            screen->donePicker();
        }
    });
    toolbar->setItems({done});
    if (auto* input = field.get()) {
        input->setInputView(picker);
        input->setInputAccessoryView(toolbar);
    }
    if (auto* clear = btnClearTF.get()) {
        clear->setHidden(true);
    }
    std::string shown;
    const auto profile = ProfileStore::read();
    if (profile && profile->data && profile->data->gender) {
        shown = capitalisedFirst(*profile->data->gender);
        const auto row = std::find(genderArray.begin(), genderArray.end(), shown);
        if (row != genderArray.end()) {
            selectedIndex = static_cast<int>(row - genderArray.begin());
        }
    }
    if (auto* input = field.get()) {
        input->setText(shown);
    }
    updateSaveButton();
    picker->reloadAllComponents();
    picker->selectRow(selectedIndex, 0, false);
}

void GenderViewController::updateSaveButton() {
    setSaveUsable(!fieldText().empty());
}

void GenderViewController::showRow(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= genderArray.size()) {
        return;
    }
    if (auto* input = field.get()) {
        input->setText(genderArray[static_cast<std::size_t>(row)]);
    }
}

void GenderViewController::textFieldDidBeginEditing(platform::UITextField& field) {
    (void)field;
    showRow(selectedIndex);
}

void GenderViewController::donePicker() {
    updateSaveButton();
    if (auto* input = field.get()) {
        input->resignFirstResponder();
    }
}

void GenderViewController::clearTFDidTapped() {
    if (auto* input = field.get()) {
        input->becomeFirstResponder();
    }
}

void GenderViewController::saveDidTapped() {
    const std::string gender = fieldText();
    if (gender.empty() || !presenter) {
        return;
    }
    presenter->saveGender(lowercased(gender));
}

int GenderViewController::numberOfComponents(platform::UIPickerView& wheel) {
    (void)wheel;
    return 1;
}

int GenderViewController::numberOfRows(platform::UIPickerView& wheel, int component) {
    (void)wheel, (void)component;
    return static_cast<int>(genderArray.size());
}

std::optional<std::string> GenderViewController::titleForRow(platform::UIPickerView& wheel, int row,
                                                             int component) {
    (void)wheel, (void)component;
    if (row < 0 || static_cast<std::size_t>(row) >= genderArray.size()) {
        return std::nullopt;
    }
    return genderArray[static_cast<std::size_t>(row)];
}

void GenderViewController::didSelectRow(platform::UIPickerView& wheel, int row, int component) {
    (void)wheel, (void)component;
    selectedIndex = row;
    showRow(row);
}

} // namespace orvo
