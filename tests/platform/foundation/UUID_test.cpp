/*
 * Checks that random identifiers are 36 characters of upper-case hexadecimal and dashes, carry the
 * version and variant digits, and differ between calls.
 */
#include "platform/foundation/UUID.hpp"

#include <gtest/gtest.h>

namespace {

TEST(UUIDTest, RandomIdentifiersAreVersionFourAndDistinct) {
    const auto first = platform::UUID::random();
    const auto second = platform::UUID::random();
    const std::string text = first.uuidString();

    ASSERT_EQ(text.size(), 36u) << text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        EXPECT_TRUE(dash ? c == '-' : ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) << text;
    }
    EXPECT_EQ(text[14], '4') << "version 4";
    // The top two bits of this digit are 10, leaving 8 (1000) to B (1011).
    EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos) << "RFC 4122 variant";
    EXPECT_NE(first, second);
    EXPECT_NE(text, second.uuidString());
}

} // namespace
