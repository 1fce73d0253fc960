#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Standard base64 ("+", "/", "=" padding). With a line length, a CR LF follows every full line.
std::string base64Encode(std::string_view data, std::size_t lineLength = 0);
// Decodes standard base64, ignoring CR and LF; nothing for any other character or bad padding.
std::optional<std::string> base64Decode(std::string_view text);

} // namespace platform
