/*
 * Checks the SHA-256 and hex text helpers against known digests, and the reading of hex colour
 * text against expected red, green and blue values. Both parts are tables of plain inputs and need
 * no fixture.
 */
#include "Extension/ColorController.hpp"
#include "Extension/Digest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

TEST(DigestTest, Sha256HexOfTextAndBytes) {
    struct Case {
        // A std::string and not a C string, so that the case with a zero byte keeps its full
        // length of 3.
        std::string text;
        const char* hex;
    };
    const std::vector<Case> cases{
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sha256Hex(c.text), c.hex);
        EXPECT_EQ(sha256Hex(platform::dataFromString(c.text)), c.hex);
        // The raw digest has 32 bytes, which make the 64 hex digits above.
        EXPECT_EQ(sha256Digest(platform::dataFromString(c.text)).size(), 32u);
    }
}

// Each byte gives two lower-case digits, with the leading zero kept: 0x0F becomes "0f".
TEST(DigestTest, HexTextOfBytes) {
    EXPECT_EQ(hexStringFromData({0x00, 0xAB}), "00ab");
    EXPECT_EQ(hexStringFromData({0x0F, 0xF0, 0x7E}), "0ff07e");
    EXPECT_EQ(hexStringFromData({}), "");
}

// Outer white space and one leading # are skipped. "fff" is the number 0x000FFF, so red is 0,
// green 15 and blue 255; it is not widened to white. Text without a leading hex digit gives black.
TEST(ColorControllerTest, ReadsHexTextAsAnOpaqueColour) {
    struct Case {
        std::string hex;
        int red, green, blue;
    };
    const std::vector<Case> cases{
        {"#FA262F\n", 250, 38, 47},
        {"FA262F", 250, 38, 47},
        {" \t53b6f3 ", 0x53, 0xB6, 0xF3},
        {"282828", 0x28, 0x28, 0x28},
        {"FFCD00zz", 0xFF, 0xCD, 0x00}, // reading stops at the first non-hex character
        {"fff", 0x00, 0x0F, 0xFF},      // a short number is read as it is
        {"80FFCD00", 0xFF, 0xCD, 0x00}, // only the low 24 bits make the colour
        {"xyz", 0, 0, 0},
        {"", 0, 0, 0},
        {"#", 0, 0, 0},
        {"##FFFFFF", 0, 0, 0},
        {"-FFFFFF", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(ColorController::hexStringToUIColor(c.hex),
                  platform::UIColor::rgb255(c.red, c.green, c.blue));
    }
}

} // namespace
} // namespace orvo
