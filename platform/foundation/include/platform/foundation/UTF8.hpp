#pragma once

#include <string>
#include <string_view>

namespace platform {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF), as every text the platform's string type can hold. NUL is a character like any other.
bool isValidUTF8(std::string_view text);

// The text with every byte that is not part of a well-formed sequence shown as "?", for
// diagnostic lines.
std::string printableUTF8(std::string_view text);

} // namespace platform
