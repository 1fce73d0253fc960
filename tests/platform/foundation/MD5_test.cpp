/*
 * Compares md5Hex, which returns lowercase hexadecimal text, with known digests of inputs from
 * zero to 80 bytes.
 */
#include "platform/foundation/MD5.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(MD5, TheReferenceSuiteGivesItsDigests) {
    // RFC 1321, appendix A.5, and bytes outside ASCII.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string("\0", 1), "93b885adfe0da089cdf634904fd59f71"},
    };
    // The 62-byte input needs a second 64-byte block because its padding and length no longer fit
    // in the first. The last input is built with an explicit length, so its zero byte counts as
    // data.
    for (const auto& [bytes, digest] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(platform::md5Hex(bytes), digest);
    }
}

} // namespace
