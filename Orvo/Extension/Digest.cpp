/*
 * Hashes bytes or text with the platform's SHA-256 and spells the result in hex; both sha256Hex
 * overloads end in hexStringFromData, so equal bytes give equal text.
 */
#include "Extension/Digest.hpp"

#include "platform/foundation/SHA256.hpp"

namespace orvo {

platform::Data sha256Digest(const platform::Data& bytes) {
    return platform::sha256(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string hexStringFromData(const platform::Data& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // High four bits first: 0x3C appends "3", then "c".
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

std::string sha256Hex(const platform::Data& bytes) {
    return hexStringFromData(sha256Digest(bytes));
}

std::string sha256Hex(std::string_view text) {
    return hexStringFromData(platform::sha256(text));
}

} // namespace orvo
