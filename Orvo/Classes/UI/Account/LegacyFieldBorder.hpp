#pragma once

namespace platform {
class UILabel;
} // namespace platform

namespace orvo {

class CustomTextField;
class CustomTextFieldPassword;

// The older account screens' field borders: "FA262F" for a field in error, "8f8f8f" back to
// normal, with the field's own width and corner radius.
namespace LegacyFieldBorder {
void paint(CustomTextField& field, bool error);
void paint(CustomTextFieldPassword& field, bool error);

// The clearing rule of the older screens' edits: a field with text whose error label shows gets
// its label hidden and its border back to normal; otherwise nothing changes.
template <class Field> void clearOnEdit(Field* field, platform::UILabel* error);
} // namespace LegacyFieldBorder

} // namespace orvo
