#pragma once

#include "platform/foundation/Data.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Padded standard base64 (RFC 4648, section 4: "+", "/", "=" filling the last group). With a line
// length, a CR LF follows every full line.
std::string base64Encode(std::string_view bytes, std::size_t lineLength = 0);
std::string base64Encode(const Data& bytes, std::size_t lineLength = 0);
// The size of base64Encode(bytes, lineLength) for `byteCount` bytes.
std::size_t base64Length(std::size_t byteCount, std::size_t lineLength = 0);
// base64Encode(bytes, lineLength) added to the end of `text`, written in place: for large inputs
// that go into a larger text, without a copy of the whole base64 on the way.
void appendBase64(std::string& text, std::string_view bytes, std::size_t lineLength = 0);

// Whether a decoder skips CR and LF (text written in lines) or refuses them like any other
// character outside the alphabet.
enum class Base64LineBreaks { refused, skipped };

// The bytes of padded standard base64; nothing for any character outside the alphabet (CR and LF
// aside when skipped), a length that is not a whole number of groups, or padding anywhere but at
// the end of the last group.
std::optional<std::string> base64Decode(std::string_view text,
                                        Base64LineBreaks lineBreaks = Base64LineBreaks::refused);
std::optional<Data> base64DecodeData(std::string_view text,
                                     Base64LineBreaks lineBreaks = Base64LineBreaks::refused);

} // namespace platform
