#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text measured in user-perceived characters (extended grapheme clusters), as a person counts
// them: "é" written as e + combining accent is one character, a flag emoji is one character.
// Offsets in and out are in characters; the texts are UTF-8.

std::size_t characterCount(std::string_view text);
// The first `count` characters, or the whole text when it is shorter.
std::string characterPrefix(std::string_view text, std::size_t count);
// The characters from position `start` (0-based) to the end; empty when `start` is at or past it.
std::string characterSuffix(std::string_view text, std::size_t start);

// The first occurrence of `piece` in `text`, compared with Unicode simple case folding ("Now"
// matches "now", "İ" its folded form), as a range of UTF-8 bytes of `text`. nullopt when the
// piece is empty or does not occur.
struct ByteRange {
    std::size_t location = 0;
    std::size_t length = 0;
    bool operator==(const ByteRange&) const = default;
};
std::optional<ByteRange> rangeIgnoringCase(std::string_view text, std::string_view piece);

// Whether any code point of the text is a letter of any script (Unicode general category L).
bool containsLetter(std::string_view text);

} // namespace platform
