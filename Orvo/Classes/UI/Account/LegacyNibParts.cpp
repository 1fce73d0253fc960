/*
 * Makes the shared labels and buttons of the older screens, both drawing their red from one
 * function so that they match.
 */
#include "Classes/UI/Account/LegacyNibParts.hpp"

#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo::legacynib {

platform::UIColor red() {
    return palette::red;
}

std::shared_ptr<platform::UILabel> errorLabel(const std::string& text) {
    auto label = nibparts::label(platform::UIFont::systemFont(12), red(), 1, platform::NSTextAlignment::left);
    label->setText(text);
    // Hidden from the start, the label keeps its text ready; a screen reveals it on an error, and
    // LegacyFieldBorder's clearOnEdit hides it again.
    label->setHidden(true);
    return label;
}

std::shared_ptr<CustomButton> redButton(const std::string& title) {
    auto button = std::make_shared<CustomButton>();
    button->setTitle(title);
    button->setTitleColor(platform::UIColor::white());
    button->setBackgroundColor(red());
    return button;
}

} // namespace orvo::legacynib
