#pragma once

#include <string>
#include <string_view>

namespace platform {

// The MD5 digest of the bytes, as 32 lower-case hexadecimal digits. For identifiers and change
// checks only: MD5 is no protection against a deliberate collision.
std::string md5Hex(std::string_view bytes);

} // namespace platform
