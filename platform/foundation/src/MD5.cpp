/*
 * Hashes the bytes in one OpenSSL call and spells the digest in lowercase hexadecimal: 32
 * characters for MD5's 16 bytes, none on failure.
 */
#include "platform/foundation/MD5.hpp"

#include <openssl/evp.h>

#include <array>

namespace platform {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        return {};
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3f becomes "3f".
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 0x0f];
    }
    return text;
}

} // namespace platform
