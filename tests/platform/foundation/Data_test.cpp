/*
 * Checks that Data survives a trip through Base64 and that malformed text is refused.
 */
#include "platform/foundation/Data.hpp"

#include <gtest/gtest.h>

using platform::Data;

namespace {

TEST(DataTest, Base64RoundTripsEveryLengthAndByte) {
    // Lengths of one, two and three bytes need two, one and no padding characters. The last case
    // holds a NUL, so its length is given explicitly.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\0", 3), "//4A"},
    };
    for (const auto& [text, encoded] : cases) {
        SCOPED_TRACE(encoded);
        Data data = platform::dataFromString(text);
        EXPECT_EQ(platform::base64Encoded(data), encoded);
        EXPECT_EQ(platform::dataFromBase64(encoded), data);
    }
}

TEST(DataTest, TextThatIsNotPaddedBase64DecodesToNothing) {
    for (const char* text : {"Zg", "Zg=", "Zm9v!", "Zm 9v", "Z===", "Zg==Zg==", "====", "Zm9=v"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(platform::dataFromBase64(text));
    }
}

} // namespace
