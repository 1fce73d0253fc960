#include "Classes/UI/Account/ProfileField/Nickname/NicknameViewController.hpp"

#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknamePresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/uikit/UIButton.hpp"

namespace orvo {

NicknameViewController::NicknameViewController()
    : ProfileFieldViewController("NicknameViewController",
                                 {"Nickname", "Nickname", "insert nickname", "Save"}) {}

void NicknameViewController::viewDidLoad() {
    ProfileFieldViewController::viewDidLoad();
    tfNickname = field.get();
    const auto profile = ProfileStore::read();
    const bool stored = profile && profile->data && profile->data->nickname;
    if (auto* input = field.get()) {
        input->setText(stored ? *profile->data->nickname : "");
    }
    updateButtons();
}

void NicknameViewController::updateButtons() {
    showClearForText();
    setSaveUsable(!fieldText().empty());
}

void NicknameViewController::clearTFDidTapped() {
    ProfileFieldViewController::clearTFDidTapped();
    updateButtons();
}

void NicknameViewController::editingChanged() {
    auto* input = field.get();
    if (input == nullptr) {
        return;
    }
    if (input->text() == " ") {
        input->setText("");
        return;
    }
    // The layout's editing action refreshes the buttons first; the length rule then sets Save's
    // enabled state and alpha.
    updateButtons();
    const bool longEnough = platform::characterCount(input->text()) > 3;
    if (auto* save = btnSave.get()) {
        save->setEnabled(longEnough);
        save->setAlpha(longEnough ? 1.0 : 0.3);
    }
}

bool NicknameViewController::shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                                    const std::string& replacement) {
    return AccountInput::utf16Length(range.applied(field.text(), replacement)) <= kLongestNickname;
}

void NicknameViewController::saveDidTapped() {
    const std::string nickname = fieldText();
    if (nickname.empty() || !presenter) {
        return;
    }
    presenter->saveNickname(nickname);
}

} // namespace orvo
