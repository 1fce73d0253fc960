/*
 * Hashes the whole input in one OpenSSL call, giving 32 raw bytes, not hex.
 */
#include "platform/foundation/SHA256.hpp"

#include <openssl/sha.h>

namespace platform {

Data sha256(std::string_view bytes) {
    Data digest(SHA256_DIGEST_LENGTH);
    ::SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return digest;
}

} // namespace platform
