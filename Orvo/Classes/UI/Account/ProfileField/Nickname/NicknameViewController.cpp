#include "Classes/UI/Account/ProfileField/Nickname/NicknameViewController.hpp"

#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknamePresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/uikit/UIButton.hpp"

namespace orvo {

NicknameViewController::NicknameViewController()
    : ProfileFieldViewController("NicknameViewController",
                                 {"Nickname", "Nickname", "insert nickname", "Save"}) {}

void NicknameViewController::viewDidLoad() {
    ProfileFieldViewController::viewDidLoad();
    if (!presenter) {
        return;
    }
    const auto profile = ProfileStore::read();
    const bool stored = profile && profile->data && profile->data->nickname;
    presenter->storedValueRead(stored ? *profile->data->nickname : "");
    drawText(presenter->text());
}

void NicknameViewController::clearTFDidTapped() {
    ProfileFieldViewController::clearTFDidTapped();
    if (presenter) {
        presenter->edited("");
        drawText(presenter->text());
    }
}

void NicknameViewController::editingChanged() {
    if (!presenter) {
        return;
    }
    if (!presenter->edited(fieldText())) {
        // A refused text only empties the field; the buttons stay as they were.
        if (auto* input = outlets().field.get()) {
            input->setText(presenter->text().value);
        }
        return;
    }
    // The layout's editing action draws the field first; the length rule then sets Save's enabled
    // state and alpha.
    drawText(presenter->text());
    const bool longEnough = presenter->longEnough();
    if (auto* save = outlets().btnSave.get()) {
        save->setEnabled(longEnough);
        save->setAlpha(longEnough ? 1.0 : 0.3);
    }
}

bool NicknameViewController::shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                                    const std::string& replacement) {
    return AccountInput::utf16Length(range.applied(field.text(), replacement)) <= kLongestNickname;
}

void NicknameViewController::saveDidTapped() {
    if (presenter) {
        presenter->saveTapped(fieldText());
    }
}

} // namespace orvo
