#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::html {

// Decodes the character reference at the start of `text` (which starts with "&"): "&amp;",
// "&#233;", "&#xE9;". On success appends its UTF-8 to `out` and returns the length read; returns
// 0 when the text there is no reference (the "&" is then plain text).
std::size_t decodeCharacterReference(std::string_view text, std::string& out);

} // namespace platform::html
