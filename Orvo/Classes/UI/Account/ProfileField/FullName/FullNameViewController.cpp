#include "Classes/UI/Account/ProfileField/FullName/FullNameViewController.hpp"

#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNamePresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"

namespace orvo {

FullNameViewController::FullNameViewController()
    : ProfileFieldViewController("FullNameViewController",
                                 {"Fullname", "Full Name", "insert full name", "Save"}) {}

void FullNameViewController::viewDidLoad() {
    ProfileFieldViewController::viewDidLoad();
    tfFullName = field.get();
    const auto profile = ProfileStore::read();
    if (auto* input = field.get()) {
        input->setText(profile && profile->data ? profile->data->displayName : "");
    }
    updateButtons();
}

void FullNameViewController::updateButtons() {
    showClearForText();
    setSaveUsable(!fieldText().empty());
}

void FullNameViewController::clearTFDidTapped() {
    ProfileFieldViewController::clearTFDidTapped();
    updateButtons();
}

void FullNameViewController::editingChanged() {
    updateButtons();
}

bool FullNameViewController::shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                                    const std::string& replacement) {
    return AccountInput::utf16Length(range.applied(field.text(), replacement)) <= kLongestFullName;
}

void FullNameViewController::saveDidTapped() {
    const std::string fullname = fieldText();
    if (fullname.empty() || !presenter) {
        return;
    }
    presenter->saveFullName(fullname);
}

} // namespace orvo
