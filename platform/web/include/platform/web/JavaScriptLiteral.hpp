#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` as a JavaScript string literal in double quotes, safe to splice into a script and into an
// inline <script> element: quotes, backslashes, control characters, U+2028/U+2029 and "<" are escaped.
std::string javaScriptStringLiteral(std::string_view text);

} // namespace platform
