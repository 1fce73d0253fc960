#pragma once

#include <cstdint>
#include <string>

namespace kits::json {

// Appends the UTF-8 form of one Unicode code point (at most 0x10FFFF; the caller has refused
// surrogates and larger numbers).
void appendUtf8(std::string& out, std::uint32_t point);

} // namespace kits::json
