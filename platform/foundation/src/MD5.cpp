#include "platform/foundation/MD5.hpp"

#include <boost/uuid/detail/md5.hpp>

#include <cstdio>

namespace platform {

std::string md5Hex(std::string_view bytes) {
    boost::uuids::detail::md5 hash;
    hash.process_bytes(bytes.data(), bytes.size());
    boost::uuids::detail::md5::digest_type digest;
    hash.get_digest(digest);
    // Each word holds four digest bytes, the first of them in its most significant byte.
    std::string text;
    text.reserve(32);
    for (unsigned int word : digest) {
        char group[9];
        std::snprintf(group, sizeof group, "%08x", word);
        text += group;
    }
    return text;
}

} // namespace platform
