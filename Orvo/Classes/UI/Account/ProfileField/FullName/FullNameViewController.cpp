/*
 * Keeps the name field and the presenter's text the same. The stored name and every edit go to the
 * presenter first, and the page then draws the text the presenter holds. Save passes the field's
 * current text.
 */
#include "Classes/UI/Account/ProfileField/FullName/FullNameViewController.hpp"

#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNamePresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"

namespace orvo {

FullNameViewController::FullNameViewController()
    : ProfileFieldViewController("FullNameViewController",
                                 {"Fullname", "Full Name", "insert full name", "Save"}) {}

void FullNameViewController::viewDidLoad() {
    ProfileFieldViewController::viewDidLoad();
    if (!presenter_) {
        return;
    }
    const auto profile = ProfileStore::read();
    // A missing profile or missing data counts as an empty name.
    presenter_->storedValueRead(profile && profile->data ? profile->data->displayName : "");
    drawText(presenter_->text());
}

void FullNameViewController::clearTFDidTapped() {
    ProfileFieldViewController::clearTFDidTapped();
    // Sends the field's text after the clear through the edit path, so the presenter does not keep
    // the old name.
    editingChanged();
}

void FullNameViewController::editingChanged() {
    if (presenter_) {
        presenter_->edited(fieldText());
        drawText(presenter_->text());
    }
}

bool FullNameViewController::shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                                    const std::string& replacement) {
    // Measures the text as it would be after the change: 23 units plus an emoji of two units makes
    // 25 and is refused, while replacing selected text with something no longer passes.
    return AccountInput::utf16Length(range.applied(field.text(), replacement)) <= kLongestFullName;
}

void FullNameViewController::saveDidTapped() {
    if (presenter_) {
        presenter_->saveTapped(fieldText());
    }
}

} // namespace orvo
