/*
 * Decodes picture files from the demo service's fixtures and checks their sizes and single pixels,
 * then shows them in image views and checks that rendering keeps those pixels. Rendered output is
 * compared by decoding its PNG again or by reading the raw pixels the renderer can hand over. The
 * last tests follow the copies the renderer keeps between renders, a count read from the class and
 * not from one renderer, so it has to be read right after the render it is about.
 */
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/ViewRenderer.hpp"
#include "platform/uikit/ViewTreePrinter.hpp"

#include "TestPaths.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

using namespace platform;

namespace {

// Read in binary mode so that the bytes arrive unchanged. A file that cannot be opened gives an
// empty string, which decodes to null, so a missing fixture shows up at the caller's null check.
std::string fixture(const std::string& path) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/demo-service/fixtures/images/" + path,
                     std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Rows lie one after another with four bytes to a pixel and no padding between rows. In a bitmap
// 96 wide, pixel (48, 70) starts at (70 * 96 + 48) * 4 = 27072. The coordinates are pixels, not
// points, and must lie inside the bitmap.
std::array<int, 4> pixelAt(const ImageBitmap& bitmap, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x)) *
        4;
    return {bitmap.rgba[i], bitmap.rgba[i + 1], bitmap.rgba[i + 2], bitmap.rgba[i + 3]};
}

TEST(ImageDecoding, PicturesGetTheirTrueSizeAndPixels) {
    UIImagePtr jpeg = UIImage::decode(fixture("intro/live-channels.jpg"));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->size(), (CGSize{390, 844}));
    // The cost is the size of the decoded pixels in bytes, 390 * 844 * 4 = 1316640, whatever the
    // size of the JPEG file.
    EXPECT_EQ(jpeg->cost(), 390u * 844u * 4u);

    // At scale 2 the picture's 96 pixels a side count as 48 points, while the bitmap keeps all 96.
    // That is why (48, 70) below is a valid pixel although it lies outside the size in points.
    UIImagePtr png = UIImage::decode(fixture("avatars/avatar-1.png"), 2);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->size(), (CGSize{48, 48})) << "points are pixels over the scale";
    EXPECT_EQ(pixelAt(*png->bitmap(), 0, 0)[3], 0) << "the corner outside the round avatar is clear";
    EXPECT_EQ(pixelAt(*png->bitmap(), 48, 70)[3], 255);
}

TEST(ImageDecoding, AnythingButAWholePictureGivesNothing) {
    const std::string jpeg = fixture("posters/poster-1.jpg");
    const std::string png = fixture("avatars/avatar-2.png");
    // A PNG header that promises 5000 x 5000 pixels: refused before anything is allocated.
    std::string huge = png.substr(0, 33);
    // The 33 bytes are the 8-byte signature and the 25-byte IHDR chunk. The width starts at byte
    // 16 and the height at byte 20, each four bytes with the highest first: 0x13 * 256 + 0x88 =
    // 4864 + 136 = 5000.
    huge[16] = 0, huge[17] = 0, huge[18] = 0x13, huge[19] = static_cast<char>(0x88);
    huge[20] = 0, huge[21] = 0, huge[22] = 0x13, huge[23] = static_cast<char>(0x88);
    // The halves have a good header but lack picture data, so a decoder that hands over the rows
    // it has managed to read would fail here. The 40-byte piece ends just after the header chunk,
    // inside the start of the next one.
    for (const std::string& bytes :
         {std::string{}, std::string("<html></html>"), jpeg.substr(0, jpeg.size() / 2),
          png.substr(0, png.size() / 2), png.substr(0, 40), huge}) {
        EXPECT_EQ(UIImage::decode(bytes), nullptr) << bytes.size() << " bytes";
    }
}

class ImageScreenshot : public support::UIKitFixture {};

TEST_F(ImageScreenshot, DrawsDecodedPixelsAndPrintsTheAddress) {
    auto view = std::make_shared<UIImageView>(CGRect{0, 0, 96, 96});
    view->setImage(UIImage::decode(fixture("avatars/avatar-1.png")));
    view->setImageURL("https://api.orvo.example/images/avatars/avatar-1.png");
    // The view is rendered by itself, without a window. It is as large as the picture, 96 by 96,
    // so the pixels can be compared at the same coordinates in both, with no scaling between.
    RenderResult shot = ViewRenderer({96, 96}).render(*view);
    ASSERT_TRUE(shot.ok()) << shot.error;
    UIImagePtr painted = UIImage::decode(std::string(shot.png.begin(), shot.png.end()));
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(pixelAt(*painted->bitmap(), 20, 48), pixelAt(*view->image()->bitmap(), 20, 48))
        << "the picture itself, not a placeholder box";
    EXPECT_EQ(pixelAt(*painted->bitmap(), 48, 70), pixelAt(*view->image()->bitmap(), 48, 70));
    auto screen = std::make_shared<UIViewController>();
    screen->view()->addSubview(view);
    // Printing the screen takes no view as an argument, so the view has to be on the shown screen
    // before the tree is printed.
    show(screen);
    EXPECT_NE(
        ViewTreePrinter::printScreen().find(
            "UIImageView url=https://api.orvo.example/images/avatars/avatar-1.png image=96x96 (0,0 96x96)\n"),
        std::string::npos)
        << ViewTreePrinter::printScreen();
}

// A screen painted again gives the same bytes while its pictures are painted from kept copies; a
// picture put in the place of another shows its own pixels; and the pixels a render hands over
// are those its PNG decodes to (the visibility check reads them in place of the PNG).
TEST_F(ImageScreenshot, PicturesPaintedAgainAndTheRendersPixelsMatchThePng) {
    auto view = std::make_shared<UIImageView>(CGRect{0, 0, 96, 96});
    view->setImage(UIImage::decode(fixture("avatars/avatar-1.png")));
    auto screen = std::make_shared<UIViewController>();
    screen->view()->addSubview(view);
    show(screen);

    // Each render uses a renderer of its own, so what is kept from the first for the second cannot
    // live in the renderer object.
    const RenderResult first = ViewRenderer().renderScreen(RenderOutput::pngAndPixels);
    const RenderResult again = ViewRenderer().renderScreen(RenderOutput::pngAndPixels);
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_EQ(first.png, again.png);
    ASSERT_NE(first.pixels, nullptr);
    UIImagePtr decoded = UIImage::decode(std::string(first.png.begin(), first.png.end()));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(first.pixels->width, decoded->bitmap()->width);
    EXPECT_EQ(first.pixels->height, decoded->bitmap()->height);
    EXPECT_TRUE(first.pixels->rgba == decoded->bitmap()->rgba);
    // The output asked for decides what is filled in: pixels alone leave the PNG empty, and the
    // default leaves the pixels null, so a caller must ask for pixels before reading them.
    EXPECT_EQ(ViewRenderer().renderScreen(RenderOutput::pixels).png.size(), 0u);
    EXPECT_EQ(ViewRenderer().renderScreen().pixels, nullptr);

    // Same view, same frame, new picture: a copy looked up by view or by place would paint the old
    // avatar here.
    view->setImage(UIImage::decode(fixture("avatars/avatar-2.png")));
    const RenderResult other = ViewRenderer().renderScreen(RenderOutput::pixels);
    ASSERT_TRUE(other.ok()) << other.error;
    EXPECT_EQ(pixelAt(*other.pixels, 20, 48), pixelAt(*view->image()->bitmap(), 20, 48));
    EXPECT_EQ(pixelAt(*other.pixels, 48, 70), pixelAt(*view->image()->bitmap(), 48, 70));
    // Shows that the two avatars really differ on the screen; if they looked alike, the pixel
    // checks above would prove nothing.
    EXPECT_FALSE(other.pixels->rgba == first.pixels->rgba);
}

// Only the pictures the last render painted keep a premultiplied copy: one taken off the screen
// (its pixels still alive, as in the image cache) is dropped at the next render, one painted on
// every render keeps a single copy, and the screen's pixels do not change for it.
TEST_F(ImageScreenshot, OnlyThePicturesTheLastRenderPaintedKeepACopy) {
    auto first = std::make_shared<UIImageView>(CGRect{0, 0, 96, 96});
    auto second = std::make_shared<UIImageView>(CGRect{100, 0, 96, 96});
    first->setImage(UIImage::decode(fixture("avatars/avatar-1.png")));
    // Held here as well as by the view, so the picture outlives its time on the screen. The fall
    // from two copies to one further down thus comes from the render and not from the picture
    // being destroyed.
    UIImagePtr secondPicture = UIImage::decode(fixture("avatars/avatar-2.png"));
    second->setImage(secondPicture);
    auto screen = std::make_shared<UIViewController>();
    screen->view()->addSubview(first);
    screen->view()->addSubview(second);
    show(screen);

    const RenderResult both = ViewRenderer().renderScreen(RenderOutput::pixels);
    ASSERT_TRUE(both.ok()) << both.error;
    EXPECT_EQ(ViewRenderer::keptPictureCopies(), 2u);
    EXPECT_EQ(ViewRenderer().renderScreen(RenderOutput::pixels).pixels->rgba, both.pixels->rgba);
    EXPECT_EQ(ViewRenderer::keptPictureCopies(), 2u) << "painted again from the same copies";

    second->removeFromSuperview();
    const RenderResult one = ViewRenderer().renderScreen(RenderOutput::pixels);
    ASSERT_TRUE(one.ok()) << one.error;
    EXPECT_EQ(ViewRenderer::keptPictureCopies(), 1u) << "the picture off the screen keeps no copy";
    // The first view ends at x = 96 and the second starts at 100, so this pixel belongs to the
    // first picture whether or not the second is shown.
    EXPECT_EQ(pixelAt(*one.pixels, 20, 48), pixelAt(*first->image()->bitmap(), 20, 48));

    screen->view()->addSubview(second);
    const RenderResult back = ViewRenderer().renderScreen(RenderOutput::pixels);
    EXPECT_EQ(back.pixels->rgba, both.pixels->rgba) << "a picture back on the screen is copied again";
    EXPECT_EQ(ViewRenderer::keptPictureCopies(), 2u);
}

} // namespace
