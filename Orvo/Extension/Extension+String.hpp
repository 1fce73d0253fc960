#pragma once

#include <string>
#include <string_view>

namespace orvo {

// Checks and cuts of typed text. Lengths and positions count user-perceived characters, so an
// accented letter or an emoji is one character however many bytes it takes; a negative count
// counts as zero.

// Empty, or only spaces and tabs (a line break is content).
bool isBlank(std::string_view text);
// Not empty, and only the ASCII letters a-z and A-Z.
bool isLettersOnly(std::string_view text);

// The first `count` characters, or the whole text when it is shorter.
std::string substringTo(std::string_view text, int count);
// The characters from position `start` (0-based) to the end; empty at or past the end.
std::string substringFrom(std::string_view text, int start);
// The text itself when it has `count` characters or fewer, otherwise its first `count`.
std::string truncatedTo(std::string_view text, int count);
// The text without its first character when that is "0" ("0812" -> "812").
std::string droppingLeadingZero(std::string_view text);

} // namespace orvo
