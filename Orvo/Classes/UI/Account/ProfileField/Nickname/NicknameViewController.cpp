/*
 * Edits the nickname with the presenter as the holder of the text. Loading, typing and clearing
 * each tell the presenter first and then draw what it holds, so the page and the presenter stay in
 * step. The length limit is applied before a change reaches the field, the minimum length after
 * it.
 */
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
    if (!presenter_) {
        return;
    }
    const auto profile = ProfileStore::read();
    // A missing profile, missing data or missing nickname all count as an empty text.
    const bool stored = profile && profile->data && profile->data->nickname;
    presenter_->storedValueRead(stored ? *profile->data->nickname : "");
    drawText(presenter_->text());
}

void NicknameViewController::clearTFDidTapped() {
    ProfileFieldViewController::clearTFDidTapped();
    if (presenter_) {
        // The presenter must hear of the clearing too, or it would keep the old nickname and draw
        // it again.
        presenter_->edited("");
        drawText(presenter_->text());
    }
}

void NicknameViewController::editingChanged() {
    if (!presenter_) {
        return;
    }
    if (!presenter_->edited(fieldText())) {
        // A refused text only empties the field; the buttons stay as they were.
        if (auto* input = outlets().field.get()) {
            input->setText(presenter_->text().value);
        }
        return;
    }
    // The layout's editing action draws the field first; the length rule then sets Save's enabled
    // state and alpha.
    drawText(presenter_->text());
    const bool longEnough = presenter_->longEnough();
    if (auto* save = outlets().btnSave.get()) {
        save->setEnabled(longEnough);
        save->setAlpha(longEnough ? 1.0 : 0.3);
    }
}

bool NicknameViewController::shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                                    const std::string& replacement) {
    // The limit is tested on the text as it would be after the change. An emoji that takes two
    // UTF-16 units added to 15 units makes 17, so the change is refused.
    return AccountInput::utf16Length(range.applied(field.text(), replacement)) <= kLongestNickname;
}

void NicknameViewController::saveDidTapped() {
    if (presenter_) {
        presenter_->saveTapped(fieldText());
    }
}

} // namespace orvo
