/*
 * Formats an error's userInfo as one line, such as [a: 1, b: 2], or [] when empty.
 */
#include "platform/store/StoreError.hpp"

namespace platform {

std::string StoreError::userInfoDescription() const {
    std::string text = "[";
    for (const auto& [key, value] : userInfo) {
        // Longer than the opening bracket means a pair is already written.
        if (text.size() > 1) {
            text += ", ";
        }
        text += key + ": " + value;
    }
    return text + "]";
}

} // namespace platform
