#pragma once

#include "platform/foundation/Data.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace orvo {

// Why a text did not decode.
struct Base64Failure {
    std::string message;
    bool operator==(const Base64Failure&) const = default;
};

// The standard Base64 codec offered with the measurement SDK (RFC 4648 alphabet, "=" filling the
// last group). Decoding fails with "Illegal character in Base64 encoded data." on anything that is
// not Base64.
class Base64Coder {
public:
    static constexpr std::string_view illegalCharacter = "Illegal character in Base64 encoded data.";
    // Bytes per line of the line-breaking encoder (76 characters a line).
    static constexpr std::size_t bytesPerLine = 57;

    static std::string encode(const platform::Data& bytes);
    static std::string encodeString(std::string_view text);
    // Lines of at most 76 characters, each followed by a line feed.
    static std::string encodeLines(const platform::Data& bytes);

    static std::variant<platform::Data, Base64Failure> decode(std::string_view text);
    // The decoded bytes as text.
    static std::variant<std::string, Base64Failure> decodeString(std::string_view text);
    // As decode(), after dropping spaces, tabs, carriage returns and line feeds.
    static std::variant<platform::Data, Base64Failure> decodeLines(std::string_view text);
};

} // namespace orvo
