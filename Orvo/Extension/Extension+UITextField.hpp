#pragma once

#include "platform/uikit/UITextField.hpp"

namespace orvo {

// The longest text the field keeps, in user-perceived characters; 3 when none was set.
int maxLength(const platform::UITextField& field);
// Sets the limit and trims the text to it on every editing change from then on.
void setMaxLength(platform::UITextField& field, int length);
// Cuts the field's text to its limit (the editing-changed action).
void fixWithTextField(platform::UITextField& field);

// A toolbar above the keyboard with one "picker.done" button that closes the keyboard.
void addDoneButtonOnKeyboard(platform::UITextField& field);
// The done button's action: the field stops editing.
void doneButtonAction(platform::UITextField& field);
// A drop-down arrow ("ic_dropdown") as the field's right view, always shown.
void setDropdownRightView(platform::UITextField& field);
// A white line along the bottom of the field instead of its border.
void addWhiteUnderline(platform::UITextField& field);

} // namespace orvo
