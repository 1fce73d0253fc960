#pragma once

#include <optional>
#include <string>

namespace orvo {

// What a one-line text editor (full name, nickname) knows of its field.
struct ProfileTextState {
    // The field's text: the stored value at opening, then as edited.
    std::string value;
    // Save takes touches: the field holds text.
    bool valid = false;
    // What the last Save sent; none until one is sent.
    std::optional<std::string> sent;
};

} // namespace orvo
