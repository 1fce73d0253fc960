/*
 * Paints the older fields' borders and clears an error once the user edits. Both field types share
 * the colour choice and differ only in the names of their width and radius members.
 */
#include "Classes/UI/Account/LegacyFieldBorder.hpp"

#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Extension/ColorController.hpp"
#include "platform/uikit/UILabel.hpp"

namespace orvo::LegacyFieldBorder {

namespace {

platform::UIColor borderColor(bool error) {
    return ColorController::hexStringToUIColor(error ? "FA262F" : "8f8f8f");
}

} // namespace

void paint(CustomTextField& field, bool error) {
    field.configureBorder(borderColor(error).cgColor(), field.borderW, field.cornerR);
}

void paint(CustomTextFieldPassword& field, bool error) {
    field.configureBorder(borderColor(error).cgColor(), field.bordersWidth, field.cornersRadius);
}

// An empty field keeps its error, and a hidden label means there is nothing to clear, so ordinary
// typing does not repaint the border.
template <class Field> void clearOnEdit(Field* field, platform::UILabel* error) {
    if (field == nullptr || error == nullptr || field->text().empty() || error->isHidden()) {
        return;
    }
    error->setHidden(true);
    paint(*field, false);
}

// The template's body is visible only here, so another field type needs its own line to link.
template void clearOnEdit<CustomTextField>(CustomTextField*, platform::UILabel*);
template void clearOnEdit<CustomTextFieldPassword>(CustomTextFieldPassword*, platform::UILabel*);

} // namespace orvo::LegacyFieldBorder
