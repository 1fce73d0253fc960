#include "platform/foundation/Base64.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using platform::base64Decode;
using platform::base64DecodeData;
using platform::base64Encode;
using platform::Base64LineBreaks;

namespace {

// RFC 4648, section 10, and bytes outside ASCII (the "+" and "/" of the alphabet, a NUL).
const std::vector<std::pair<std::string, std::string>> vectors{
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string("\xff\xfe\0", 3), "//4A"},
    {std::string("\xfb\xff", 2), "+/8="},
    {std::string("\0\0\0\0", 4), "AAAAAA=="},
};

TEST(Base64, TheStandardVectorsEncodeAndDecodeBothWays) {
    for (const auto& [bytes, text] : vectors) {
        SCOPED_TRACE(text);
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Encode(platform::dataFromString(bytes)), text);
        EXPECT_EQ(base64Decode(text), bytes);
        EXPECT_EQ(base64DecodeData(text), platform::dataFromString(bytes));
    }
}

TEST(Base64, LinesEndInCRLFAndDecodeOnlyWhenLineBreaksAreSkipped) {
    const std::vector<std::pair<std::size_t, std::string>> cases{
        {4, "YWJj\r\nZGVm\r\nZw=="}, // full lines, then the padded rest
        {8, "YWJjZGVm\r\nZw=="},
        {12, "YWJjZGVmZw=="}, // exactly one line: no break after it
        {64, "YWJjZGVmZw=="},
    };
    for (const auto& [length, text] : cases) {
        SCOPED_TRACE(length);
        EXPECT_EQ(base64Encode("abcdefg", length), text);
        EXPECT_EQ(base64Decode(text, Base64LineBreaks::skipped), "abcdefg");
    }
    EXPECT_FALSE(base64Decode("YWJj\r\nZGVm", Base64LineBreaks::refused));
    EXPECT_EQ(base64Decode("YW\nJj\rZGVm\r\n", Base64LineBreaks::skipped), "abcdef");
}

// Long inputs are encoded a block at a time: lines that cross a block's end, inputs of a block and
// one byte either side, line lengths that split the groups of four.
TEST(Base64, LongInputsAppendInLinesAcrossTheEncodersBlocks) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{3071}, std::size_t{3072},
                                   std::size_t{3073}, std::size_t{10000}}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7 + i / 251);
        const std::string unbroken = base64Encode(bytes);
        for (const std::size_t length : {std::size_t{0}, std::size_t{5}, std::size_t{64}}) {
            SCOPED_TRACE(std::to_string(size) + " bytes, lines of " + std::to_string(length));
            std::string lines;
            for (std::size_t at = 0; at < unbroken.size(); at += length == 0 ? unbroken.size() : length)
                lines +=
                    (at == 0 ? "" : "\r\n") + unbroken.substr(at, length == 0 ? std::string::npos : length);
            std::string text = "imageData(`";
            platform::appendBase64(text, bytes, length);
            EXPECT_EQ(text, "imageData(`" + lines);
            EXPECT_EQ(platform::base64Length(size, length), lines.size());
            EXPECT_EQ(base64Decode(lines, Base64LineBreaks::skipped), bytes);
        }
    }
}

TEST(Base64, TextThatIsNotPaddedStandardBase64DecodesToNothing) {
    const std::vector<std::string> malformed{
        "Zg",                        // unpadded
        "Zg=",                       // padding short of a group
        "Z===",                      // three padding characters
        "====",                      // padding only
        "Zg==Zg==",                  // padding before the last group
        "Zm=v",                      // padding inside a group
        "Zm9v!AAA",                  // outside the alphabet
        "Zm9v-_AA",                  // the URL-safe alphabet
        "Zm 9v",                     // a space
        " Zm9v",                     // leading space (OpenSSL's block decoder would trim it)
        "Zm9v ",                     // trailing space
        "Zm9v\t",                    // a tab
        std::string("Zm9v\0AAA", 8), // a NUL
        "\xc3\xa9\xc3\xa9",          // non-ASCII bytes
    };
    for (const auto& text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(base64Decode(text));
        EXPECT_FALSE(base64Decode(text, Base64LineBreaks::skipped));
    }
}

} // namespace
