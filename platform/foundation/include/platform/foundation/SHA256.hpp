#pragma once

#include "platform/foundation/Data.hpp"

#include <string_view>

namespace platform {

// The SHA-256 digest (FIPS 180-4) of the bytes: always 32 bytes.
Data sha256(std::string_view bytes);

} // namespace platform
