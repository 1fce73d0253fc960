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
