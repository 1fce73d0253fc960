/*
 * Builds the view tree shared by password screens and hands it back as a plain struct, leaving the
 * outlets, the button's action and the password rules to the screen that asked for it. Error lines
 * start hidden; showPasswordError reveals one, and hiding it again is the caller's task.
 */
#include "Classes/UI/Account/PasswordForm.hpp"

#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/LocalizedString.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

PasswordForm PasswordForm::make(std::size_t fieldCount, const std::string& buttonTitle,
                                const std::string& prefix) {
    PasswordForm form;
    const auto bounds = platform::UIScreen::main().bounds();
    const double inner = bounds.size.width - 48;
    form.root = std::make_shared<platform::UIView>(bounds);
    form.root->setBackgroundColor(palette::darkGrey);
    const std::string placeholder =
        platform::localizedString(platform::Bundle::main(), "register.placeholder.password");
    double y = 110;
    // Each field takes 72 points: 44 for the field, a gap of 2, 18 for its error line and 8 to
    // spare. Two fields sit at 110 and 182 with errors at 156 and 228; y ends at 254, so the
    // button lands at 262. Identifiers count from 1 but the vectors from 0: fields[0] is
    // ".password1".
    for (std::size_t i = 1; i <= fieldCount; ++i) {
        auto field = nibparts::add(*form.root, std::make_shared<CustomTextFieldPassword>(),
                                   CGRect{24, y, inner, 44}, prefix + ".password" + std::to_string(i));
        field->setTextColor(UIColor::white());
        field->setAttributedPlaceholder(
            platform::NSAttributedString(placeholder, {std::nullopt, UIColor::gray(), std::nullopt}));
        auto error = nibparts::add(*form.root,
                                   nibparts::label(platform::UIFont::systemFont(12), palette::red, 1,
                                                   platform::NSTextAlignment::left),
                                   CGRect{24, y + 46, inner, 18}, prefix + ".error" + std::to_string(i));
        error->setHidden(true);
        // Both vectors grow in the same pass, so errors[i] is always the line under fields[i].
        form.fields.push_back(field);
        form.errors.push_back(error);
        y += 72;
    }
    form.button = nibparts::add(*form.root, std::make_shared<CustomButton>(), CGRect{24, y + 8, inner, 44},
                                prefix + ".button");
    form.button->setTitle(buttonTitle);
    form.button->setBackgroundColor(palette::red);
    return form;
}

// A null label is ignored, so callers can pass a weak outlet's get() directly. An empty text still
// unhides the line.
void showPasswordError(platform::UILabel* label, const std::string& text) {
    if (label != nullptr) {
        label->setText(text);
        label->setHidden(false);
    }
}

} // namespace orvo
