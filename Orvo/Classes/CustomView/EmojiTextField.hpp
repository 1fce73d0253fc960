#pragma once

#include "platform/uikit/UITextField.hpp"

namespace orvo {

// A field that asks for the emoji keyboard when isEmoji is set and the person has one.
class EmojiTextField : public platform::UITextField {
public:
    using platform::UITextField::UITextField;

    platform::UITextInputModePtr textInputMode() const override;

    bool isEmoji = false;
};

} // namespace orvo
