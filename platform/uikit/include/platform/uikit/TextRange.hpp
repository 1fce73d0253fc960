#pragma once

#include <cstddef>
#include <string>

namespace platform {

// A range of text in UTF-8 bytes, as the text-input delegates receive it.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;

    bool operator==(const TextRange&) const = default;
    // `text` with this range replaced by `replacement` (clamped to the text).
    std::string applied(const std::string& text, const std::string& replacement) const;
};

// The byte length of the last user-perceived character of `text` (0 for empty text).
std::size_t lastCharacterLength(const std::string& text);

} // namespace platform
