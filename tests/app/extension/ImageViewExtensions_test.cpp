/*
 * Checks how a picture is recoloured and how an image view is filled from a web address or from a
 * photo asset. The recolouring test works on pixel bytes built by hand and needs no app. The web
 * test scripts the service's answers first, then looks at the view twice, right after the call and
 * again once the loop has been drained, because the transfer finishes later. The asset test looks
 * at the view straight after its call and runs no loop.
 */
#include "Extension/Extension+UIImage.hpp"
#include "Extension/Extension+UIImageView.hpp"

#include "support/ScriptedAppFixture.hpp"

#include "platform/device/Bitmap.hpp"
#include "platform/device/ImageCodec.hpp"
#include "platform/device/PHPhotoLibrary.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

// A 4 × 2 picture: a dark glyph in the left column, transparent elsewhere.
std::shared_ptr<const platform::UIImage> glyph(double scale) {
    auto bitmap = std::make_shared<platform::ImageBitmap>();
    bitmap->width = 4;
    bitmap->height = 2;
    bitmap->rgba.assign(4 * 2 * 4, 0);
    for (int y = 0; y < 2; ++y) {
        // Byte offset of the row's first pixel, at four bytes a pixel: row 1 starts at 1 * 4 * 4 =
        // 16, so its red is byte 16 and its alpha byte 19.
        const auto pixel = static_cast<std::size_t>(y * 4) * 4;
        bitmap->rgba[pixel] = 20;
        bitmap->rgba[pixel + 3] = 255;
    }
    return std::make_shared<const platform::UIImage>("glyph", platform::CGSize{4 / scale, 2 / scale}, scale,
                                                     platform::UIImage::RenderingMode::automatic,
                                                     std::nullopt, bitmap);
}

TEST(ImageExtensionsTest, FilledWithColorKeepsTheOutline) {
    auto white = filledWithColor(*glyph(1), platform::UIColor::white());
    ASSERT_TRUE(white && white->bitmap());
    const auto& pixels = white->bitmap()->rgba;
    EXPECT_EQ(white->size().width, 4);
    EXPECT_EQ(white->scale(), 1);
    // The glyph's pixel is white and opaque; the others stay transparent.
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[3], 255);
    // The second pixel of the top row has its alpha at byte 4 + 3 = 7.
    EXPECT_EQ(pixels[4 + 3], 0);

    // A scale-2 picture of 4 × 2 pixels is 2 × 1 points: it comes back with 2 × 1 pixels.
    auto halved = filledWithColor(*glyph(2), platform::UIColor::white());
    ASSERT_TRUE(halved && halved->bitmap());
    EXPECT_EQ(halved->bitmap()->width, 2);
    EXPECT_EQ(halved->bitmap()->height, 1);

    // Half a point wide at scale 1 is less than one whole pixel, and no bitmap is given. The
    // answer is null, so callers must check the result before using it.
    const platform::UIImage empty("none", {0.5, 3}, 1, platform::UIImage::RenderingMode::automatic,
                                  std::nullopt);
    EXPECT_EQ(filledWithColor(empty, platform::UIColor::white()), nullptr);
}

class ImageViewLoadingTest : public support::ScriptedAppFixture {};

TEST_F(ImageViewLoadingTest, LoadImageFromUrlString) {
    platform::Bitmap bitmap{2, 2, std::vector<std::uint8_t>(16, 200)};
    service().get("/images/a.png",
                  ScriptedAnswer::text(*platform::ImageCodec::encodePNG(bitmap), 200, "image/png"));
    service().get("/images/not-a-picture", ScriptedAnswer::text("hello", 200));
    service().get("/images/reset", ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost));
    const std::string base = "https://img.orvo.example";
    const struct {
        const char* name;
        std::string address;
        bool shows;
    } cases[] = {
        {"a picture", base + "/images/a.png", true},
        {"bytes that are no picture", base + "/images/not-a-picture", false},
        {"a reset transfer", base + "/images/reset", false},
        {"an address that does not parse", "not an address", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = std::make_shared<platform::UIImageView>();
        // Without a picture to begin with, the null check after the call would pass even if
        // nothing had been cleared.
        view->setImage(platform::UIImage::make({1, 1}, "previous"));
        loadImageFromUrlString(*view, c.address);
        // The old picture goes at once.
        EXPECT_EQ(view->image(), nullptr);
        ASSERT_TRUE(drain());
        loop().advance(0);
        // A load that fails leaves the view empty: the previous picture does not come back.
        EXPECT_EQ(view->image() != nullptr, c.shows);
    }
}

TEST_F(ImageViewLoadingTest, LoadAssetImageSetsTheContentMode) {
    platform::PHPhotoLibrary::reset();
    const auto assets = platform::PHPhotoLibrary::allAssets();
    // Points into `assets`, so the list has to outlive it and the loop must go by reference; a
    // copied element would be gone after the loop.
    const platform::PHAsset* picture = nullptr;
    for (const auto& asset : assets) {
        if (asset.mediaType == platform::PHAssetMediaType::image) {
            picture = &asset;
            break;
        }
    }
    ASSERT_NE(picture, nullptr);
    for (const auto mode :
         {platform::PHImageContentMode::aspectFill, platform::PHImageContentMode::aspectFit}) {
        platform::UIImageView view;
        // Differs from both expected modes, so a call that left the mode alone would fail the
        // check below.
        view.setContentMode(platform::UIViewContentMode::center);
        loadAssetImage(view, *picture, {200, 200}, mode);
        ASSERT_NE(view.image(), nullptr);
        EXPECT_EQ(view.contentMode(), mode == platform::PHImageContentMode::aspectFill
                                          ? platform::UIViewContentMode::scaleAspectFill
                                          : platform::UIViewContentMode::scaleAspectFit);
    }
}

} // namespace
} // namespace orvo::testing
