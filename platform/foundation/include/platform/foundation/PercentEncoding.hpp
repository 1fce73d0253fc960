#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Encodes text as one query value (or name): every byte but the unreserved characters A-Z a-z 0-9
// "-" "." "_" "~" becomes %XX, so "&", "=", "+", "#", "/" and "%" can never change the shape of the
// address. A space becomes %20, not "+".
std::string percentEncodeQueryValue(std::string_view text);

// Encodes each "/"-separated segment of a path as percentEncodeQueryValue does; the "/"s stay.
std::string percentEncodePath(std::string_view path);

// Encodes a whole address the way the phone's "URL query allowed" set does: letters, digits and
// !$&'()*+,-./:;=?@_~ stay, every other byte (space, "%", "#", non-ASCII) becomes %XX.
std::string percentEncodeQuery(std::string_view text);

// Decodes every %XX; nullopt when a "%" is not followed by two hex digits. "+" stays "+".
std::optional<std::string> percentDecode(std::string_view text);

// True when every "%" in the text starts a %XX escape.
bool hasValidPercentEscapes(std::string_view text);

} // namespace platform
