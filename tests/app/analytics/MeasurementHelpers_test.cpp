/*
 * Checks the measurement code's small helpers against fixed results: hashing, number text, removal
 * from a JSON array, storage names and Base64. The tests share no state and need no fixture, so
 * they can run in any order. Results are compared as exact text, because another spelling of the
 * same value would already be a different name or record.
 */
#include "Analytics/Measurement/Base64Coder.hpp"
#include "Analytics/Measurement/Core.hpp"
#include "Analytics/Measurement/JavaDoubleText.hpp"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace analytics_test {
namespace {

using orvo::Base64Coder;
using orvo::Core;

TEST(MeasurementHelpers, HashIsLowerCaseMd5) {
    EXPECT_EQ(Core::getHash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Core::getHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Core::getHash("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // The curly apostrophe lies outside ASCII and takes three bytes in UTF-8, so this row depends
    // on how text becomes bytes before hashing.
    EXPECT_EQ(Core::getHash("Rani\u2019s"), "55c952fe884a94cfd7b6a94a570ea719");
}

// The text follows Java's notation: plain from 0.001 up to but not including 1e7, scientific
// outside that range, with at least one digit after the point. So 9999999 gives "9999999.0" but
// 1e7 gives "1.0E7". The sum 0.1 + 0.2 needs all 17 digits to read back as the same double.
TEST(MeasurementHelpers, SeekPositionsReadBackExactly) {
    const std::vector<std::pair<double, std::string>> cases{
        {12, "12.0"},
        {0.5, "0.5"},
        {0, "0.0"},
        {-3.25, "-3.25"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.001, "0.001"},
        {0.0001, "1.0E-4"},
        {9999999, "9999999.0"},
        {1e7, "1.0E7"},
        {12345678.9, "1.23456789E7"},
        {2.5e-10, "2.5E-10"},
        {1e21, "1.0E21"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(orvo::javaDoubleText(value), text) << value;
    }
}

TEST(MeasurementHelpers, RemoveFromJsonArray) {
    const boost::json::array array = boost::json::parse(R"(["a","b","c"])").as_array();
    // An index outside 0 to 2 gives no array at all, not an unchanged copy.
    EXPECT_EQ(Core::removeFromJsonArray(array, -1), std::nullopt);
    EXPECT_EQ(Core::removeFromJsonArray(array, 3), std::nullopt);
    ASSERT_TRUE(Core::removeFromJsonArray(array, 1));
    EXPECT_EQ(boost::json::serialize(*Core::removeFromJsonArray(array, 1)), R"(["a","c"])");
    // Starts again from three elements, since the removal above returned a new array and left its
    // input alone.
    EXPECT_EQ(boost::json::serialize(*Core::removeFromJsonArray(array, 0)), R"(["b","c"])");
}

TEST(MeasurementHelpers, StorageNamesAreTheBase64OfTheirPlainNames) {
    const std::vector<std::pair<std::string_view, std::string>> names{
        {Core::sFnameStore, "zenka_digital_analytics"},
        {Core::sFnameFlush, "_zenka_digital_analytics"},
        {Core::sFnameDUuid, "_zkda_uuid_"},
        {Core::sFnameUserID, "_user_uuid_"},
        {Core::sFnameClientKey, "_client_key_"},
        {Core::sFnameProductDomain, "_product_domain_"},
        {Core::sFnameBundleId, "_bundle_id_"},
        {Core::sFnameIsProduction, "_is_production_"},
        {Core::sFnameVideoSessionId, "_video_session_id_"},
        {Core::sFnameVideoCtgIdName, "_video_ctg_id_name_"},
        {Core::sFnameVideoAttributes, "_video_attributes_"},
        {Core::sFnameVideoTags, "_video_tags_"},
        {Core::sFnameLastTsEvent, "_last_ts_event_"},
    };
    for (const auto& [stored, plain] : names) {
        std::string encoded = Base64Coder::encodeString(plain);
        // The stored names carry no padding. "_user_uuid_" has 11 bytes, which encode to 16
        // characters ending in one "=", so 15 remain.
        encoded.erase(encoded.find_last_not_of('=') + 1);
        EXPECT_EQ(stored, encoded) << plain;
    }
}

TEST(MeasurementHelpers, Base64Coder) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Coder::encodeString(plain), encoded);
        EXPECT_EQ(Base64Coder::decodeString(encoded),
                  (std::variant<std::string, orvo::Base64Failure>(plain)));
    }
    // One failure covers a foreign character, a length that is not a multiple of four, too much
    // padding and a space; unlike decodeLines, decodeString does not skip white space.
    const orvo::Base64Failure illegal{"Illegal character in Base64 encoded data."};
    for (const char* bad : {"Zm9v!", "Zm9", "Z===", "Zm 9v"}) {
        EXPECT_EQ(Base64Coder::decodeString(bad), (std::variant<std::string, orvo::Base64Failure>(illegal)))
            << bad;
    }

    // One byte more than fits a line: 57 bytes make 57 / 3 * 4 = 76 characters, so the 58th goes
    // alone to a second line as "qw==". The last line ends with a break too.
    const platform::Data bytes(58, 0xAB);
    const std::string lines = Base64Coder::encodeLines(bytes);
    const auto firstBreak = lines.find('\n');
    EXPECT_EQ(firstBreak, 76u);
    EXPECT_EQ(lines.substr(firstBreak + 1), "qw==\n");
    // White space in front and in the middle of a line must not change the decoded bytes.
    EXPECT_EQ(Base64Coder::decodeLines(" " + lines.substr(0, 40) + "\r\n\t" + lines.substr(40)),
              (std::variant<platform::Data, orvo::Base64Failure>(bytes)));
}

} // namespace
} // namespace analytics_test
