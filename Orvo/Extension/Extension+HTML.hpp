#pragma once

#include "platform/uikit/NSAttributedString.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The text read as an HTML document (UTF-8) into styled text; none when it cannot be read, with the
// reason printed.
std::optional<platform::NSAttributedString> htmlToAttributedString(std::string_view html);

// The plain characters of htmlToAttributedString, or empty text when that gives none.
std::string htmlToString(std::string_view html);

// Sets the first occurrence of `piece` (found ignoring case) in "HelveticaNeue-Bold" 12 (the
// system font of size 12 when that font is missing). Nothing changes when the piece is not there.
void setBold(platform::NSMutableAttributedString& text, std::string_view piece);

} // namespace orvo
