/*
 * Picks the first active input mode whose primary language is "emoji" while isEmoji is set, and
 * otherwise returns null.
 */
#include "Classes/CustomView/EmojiTextField.hpp"

namespace orvo {

using namespace platform;

UITextInputModePtr EmojiTextField::textInputMode() const {
    if (!isEmoji)
        return nullptr;
    for (const auto& mode : UITextInputMode::activeInputModes())
        if (mode->primaryLanguage() == "emoji")
            return mode;
    return nullptr;
}

} // namespace orvo
