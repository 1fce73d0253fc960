#pragma once

#include "platform/foundation/Data.hpp"

#include <string>
#include <string_view>

namespace orvo {

// The SHA-256 digest of the bytes (32 bytes).
platform::Data sha256Digest(const platform::Data& bytes);
// Each byte as two lower-case hexadecimal digits, in order; empty for no bytes.
std::string hexStringFromData(const platform::Data& bytes);
// hexStringFromData of the digest: 64 lower-case hexadecimal digits.
std::string sha256Hex(const platform::Data& bytes);
// sha256Hex of the text's UTF-8 bytes.
std::string sha256Hex(std::string_view text);

} // namespace orvo
