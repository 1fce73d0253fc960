/*
 * Checks text helpers that must work on Unicode characters, not bytes.
 */
#include "platform/foundation/Characters.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CharactersTest, ContainsLetterOfAnyScript) {
    const struct {
        const char* text;
        bool letter;
    } cases[] = {
        {"", false},       {"0812345", false},       {"+62 811-2", false},
        {"ab12345", true}, {"12é3", true},           {"١٢٣", false},
        {"12ж", true},     {"08\xE4\xB8\xAD", true}, {"\xF0\x9F\x98\x80", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(containsLetter(c.text), c.letter) << c.text;
    }
}

TEST(CharactersTest, PrefixIsOneUserPerceivedCharacter) {
    // The first character is an A followed by a combining ring, three bytes in all, so cutting by
    // byte or code point would lose the ring.
    EXPECT_EQ(characterPrefix("A\xCC\x8Aland", 1), "A\xCC\x8A");
    EXPECT_EQ(characterPrefix("", 1), "");
}

} // namespace
} // namespace platform
