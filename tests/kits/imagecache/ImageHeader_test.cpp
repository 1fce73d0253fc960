/*
 * Feeds readImageHeader hand-built PNG, JPEG and GIF beginnings, whole and damaged, and then the
 * demo service's real pictures. Helper functions assemble the bytes, a table pairs each text with
 * the expected format and size or with nothing, and one parameterised test compares them. The rule
 * under test is that a header which is cut, malformed or out of range gives no result and not a
 * partial one.
 */
#include "kits/imagecache/ImageHeader.hpp"

#include "TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace kits::imagecache;

namespace {

// Takes ints so that values above 127 can be written without casts. Zero bytes are kept, because
// the characters are appended one at a time and not read as a C string.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

const std::string pngSignature = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});

// Signature, chunk length 13, the name IHDR, then width and height with the high byte first: 390
// becomes 00 00 01 86. The whole is 29 bytes long, with the width at bytes 16 to 19 and the height
// at 20 to 23.
std::string pngHeader(int width, int height) {
    return pngSignature + bytes({0, 0, 0, 13}) + "IHDR" +
           bytes({width >> 24 & 0xFF, width >> 16 & 0xFF, width >> 8 & 0xFF, width & 0xFF,
                  height >> 24 & 0xFF, height >> 16 & 0xFF, height >> 8 & 0xFF, height & 0xFF, 8, 6, 0, 0,
                  0});
}

// SOI, an APP0 segment of `appLength`, then a frame header of the given marker.
std::string jpegHeader(int sof, int width, int height, int appLength = 16) {
    // The segment length counts its own two bytes but not the marker, so 16 gives 14 bytes of
    // filler; `appLength` must be at least 2.
    std::string app = bytes({0xFF, 0xE0, appLength >> 8, appLength & 0xFF}) + std::string(appLength - 2, 'x');
    // The two extra 0xFF bytes are fill, which JPEG allows before a marker, so the reader must
    // skip them. The height comes before the width in a frame header.
    return bytes({0xFF, 0xD8}) + app + bytes({0xFF, 0xFF}) +
           bytes({0xFF, sof, 0, 17, 8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 3});
}

struct HeaderCase {
    const char* name;
    std::string data;
    std::optional<ImageHeader> expected;
};

class ImageHeaderCases : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeaderCases, ReadsTheSizeOrNothing) {
    EXPECT_EQ(readImageHeader(GetParam().data), GetParam().expected);
}

// The cuts fall inside fields. 22 bytes of PNG hold the width and half the height; 25 bytes of
// JPEG end after the first byte of the frame's length. A width of -1 is written as four 0xFF
// bytes. GIF sizes have the low byte first: 0x40, 0x01 is 320.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageHeaderCases,
    ::testing::Values(
        HeaderCase{"png", pngHeader(390, 844), ImageHeader{ImageFormat::png, 390, 844}},
        HeaderCase{"pngCutInSize", pngHeader(390, 844).substr(0, 22), std::nullopt},
        HeaderCase{"pngWithoutIHDR", pngSignature + bytes({0, 0, 0, 13}) + "IDAT" + std::string(8, 1),
                   std::nullopt},
        HeaderCase{"pngZeroWidth", pngHeader(0, 10), std::nullopt},
        HeaderCase{"pngHugeWidth", pngHeader(-1, 10), std::nullopt},
        HeaderCase{"jpegBaseline", jpegHeader(0xC0, 200, 300), ImageHeader{ImageFormat::jpeg, 200, 300}},
        HeaderCase{"jpegProgressive", jpegHeader(0xC2, 1, 65535), ImageHeader{ImageFormat::jpeg, 1, 65535}},
        HeaderCase{"jpegHuffmanTableIsNotAFrame", jpegHeader(0xC4, 200, 300), std::nullopt},
        HeaderCase{"jpegSegmentPastTheEnd",
                   bytes({0xFF, 0xD8, 0xFF, 0xE0, 0xEA, 0x60}) + jpegHeader(0xC0, 200, 300).substr(2),
                   std::nullopt},
        HeaderCase{"jpegSegmentLengthBelowTwo", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 1, 0xFF, 0xC0}),
                   std::nullopt},
        HeaderCase{"jpegCutInFrame", jpegHeader(0xC0, 200, 300).substr(0, 25), std::nullopt},
        HeaderCase{"jpegScanBeforeFrame", bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 2}), std::nullopt},
        HeaderCase{"jpegGarbageAfterStart", bytes({0xFF, 0xD8, 0xFF, 0x00, 0x12}), std::nullopt},
        HeaderCase{"gif", std::string("GIF89a") + bytes({0x40, 0x01, 0xB4, 0x00}),
                   ImageHeader{ImageFormat::gif, 320, 180}},
        HeaderCase{"gifCut", std::string("GIF87a") + bytes({0x40}), std::nullopt},
        HeaderCase{"html", "<html><body>Not found</body></html>", std::nullopt},
        HeaderCase{"empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// A file that cannot be opened gives an empty string, from which no header is read, so a wrong
// path shows up as a failed comparison.
std::string fixture(const std::string& path) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/demo-service/fixtures/images/" + path,
                     std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Two pictures are cut to 1024 and 64 bytes, which shows that the size is found without the rest
// of the file.
TEST(ImageHeader, ReadsTheServedPicturesFromTheirFirstBytes) {
    EXPECT_EQ(readImageHeader(fixture("posters/poster-1.jpg").substr(0, 1024)),
              (ImageHeader{ImageFormat::jpeg, 200, 300}));
    EXPECT_EQ(readImageHeader(fixture("intro/on-demand.jpg")), (ImageHeader{ImageFormat::jpeg, 390, 844}));
    EXPECT_EQ(readImageHeader(fixture("avatars/avatar-1.png").substr(0, 64)),
              (ImageHeader{ImageFormat::png, 96, 96}));
}

} // namespace
