/*
 * Checks that the script handing an image to a web page carries a PNG with exactly the pixels the
 * image has after being saved as a JPEG of quality 0.1.
 */
#include "ScreenKit/Helpers/WebImageReply.hpp"
#include "platform/device/ImageCodec.hpp"
#include "platform/device/ImageRepresentation.hpp"
#include "platform/foundation/Base64.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Makes noise that is the same on each run: the seed is fixed and its unsigned arithmetic wraps
// around at 32 bits. Alpha stays at 255, since a JPEG holds no transparency.
platform::Bitmap grain(int width, int height) {
    platform::Bitmap bitmap{width, height, {}};
    std::uint32_t seed = 7;
    for (int i = 0; i < width * height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bitmap.rgba.insert(bitmap.rgba.end(), {static_cast<std::uint8_t>(seed >> 24),
                                               static_cast<std::uint8_t>(i % 251), 128, 255});
    }
    return bitmap;
}

// The PNG inside the script, decoded.
std::optional<platform::Bitmap> scriptPixels(const std::string& script) {
    if (!script.starts_with("imageData(`") || !script.ends_with("`)")) {
        return std::nullopt;
    }
    const auto png =
        platform::base64Decode(script.substr(11, script.size() - 13), platform::Base64LineBreaks::skipped);
    if (!png || !png->starts_with("\x89PNG")) {
        return std::nullopt;
    }
    return platform::ImageCodec::decode(*png);
}

TEST(WebImageReply, ThePageGetsAPNGOfTheRoughJPEGsPixels) {
    for (const auto& image : {platform::makeImage(grain(97, 61), "photo"),
                              platform::UIImage::make(platform::CGSize{20, 10}, "plain")}) {
        const auto script = orvo::imageDataScript(*image);
        ASSERT_TRUE(script) << image->name();
        // JPEG loses detail, so the expected pixels come from the same compression and not from
        // the original image.
        const auto jpeg = platform::jpegData(*image, 0.1);
        ASSERT_TRUE(jpeg);
        const auto expected = platform::ImageCodec::decode(*jpeg);
        // Without this check, two failed decodings would both be empty and compare as equal.
        ASSERT_TRUE(expected);
        EXPECT_EQ(scriptPixels(*script), expected) << image->name();
    }
}

} // namespace
