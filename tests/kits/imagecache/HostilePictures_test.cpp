// Pictures that would cost the app without bound: an answer that never ends, and a small file of
// hundreds of progressive scans. The download stops at the cap, decoding runs off the main loop
// under libjpeg-turbo's scan limit, and a refused picture is remembered so that the next cell
// showing it pays nothing.
#include "kits/imagecache/ImageDownloader.hpp"

#include "TestPaths.hpp"
#include "demo_service/Response.hpp"
#include "support/DemoServiceFixture.hpp"
#include "support/HeapBytes.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

using namespace kits::imagecache;

namespace {

const std::string endless = "https://cdn.orvo.example/endless/poster.jpg";
const std::string manyScans = "https://api.orvo.example/images/hostile/many-scans.jpg";

// A 4096 x 4096 progressive JPEG of 694 valid scans (182 KB): about 3 s of decoding in full.
std::string manyScansPicture() {
    std::ifstream file(ORVO_SOURCE_DIR "/tests/kits/imagecache/fixtures/many-scans.jpg", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class HostilePicturesTest : public support::DemoServiceFixture {
protected:
    // Loads a picture, waiting 20 s at most; meanwhile measures the longest time the main loop
    // went without a turn and the heap's peak growth.
    ImageLoadResult load(const std::string& address) {
        std::optional<ImageLoadResult> result;
        const std::size_t heapBefore = support::heapBytesInUse();
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        ImageDownloader::shared().loadImage(address, {}, [&](const ImageLoadResult& r) { result = r; });
        EXPECT_TRUE(loop().runUntil(
            [&] {
                const auto now = std::chrono::steady_clock::now();
                longestTurn = std::max(longestTurn, std::chrono::duration<double>(now - last).count());
                last = now;
                const std::size_t heap = support::heapBytesInUse();
                heapGrowth = std::max(heapGrowth, heap > heapBefore ? heap - heapBefore : 0);
                return result.has_value();
            },
            support::kWaitTimeoutSeconds));
        loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return result.value_or(ImageLoadResult{});
    }

    double longestTurn = 0;
    double loadSeconds = 0;
    std::size_t heapGrowth = 0;
};

TEST_F(HostilePicturesTest, AnEndlessAnswerStopsAtTheCapAndIsNotAskedForAgain) {
    ImageLoadResult result = load(endless);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, ImageLoadErrorKind::tooLarge);
    EXPECT_EQ(result.error->localizedDescription, "The image is too large.");
    EXPECT_LT(heapGrowth, 5 * ImageDownloader::shared().limits().maxImageBytes) << "held to the cap";

    ImageLoadResult again = load(endless);
    ASSERT_TRUE(again.error);
    EXPECT_EQ(again.error->kind, ImageLoadErrorKind::tooLarge);
    EXPECT_EQ(demo().requestCount(), 1u) << "a refused picture is remembered";

    std::optional<ImageSizeResult> probe;
    ImageDownloader::shared().probeSize(endless, [&](const ImageSizeResult& r) { probe = r; });
    ASSERT_TRUE(loop().runUntil([&] { return probe.has_value(); }, support::kWaitTimeoutSeconds));
    ASSERT_TRUE(probe->error);
    EXPECT_EQ(probe->error->kind, ImageLoadErrorKind::tooLarge);
}

TEST_F(HostilePicturesTest, APictureOfHundredsOfScansNeverHoldsUpTheMainLoop) {
    const std::string picture = manyScansPicture();
    ASSERT_GT(picture.size(), 100'000u);
    demo().addRoute("GET", "/images/hostile/many-scans.jpg",
                    demo_service::Response::text(picture, 200, "image/jpeg"));

    ImageLoadResult result = load(manyScans);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, ImageLoadErrorKind::notAnImage) << "past the scan limit";
    // Decoding takes seconds; the main loop's turns stay short all the while (measured against
    // the load's own time, so that a slow machine slows both).
    EXPECT_LT(longestTurn, loadSeconds / 4) << "the main loop kept turning while the picture was decoded";
    EXPECT_EQ(ImageDownloader::shared().diskCache().totalSize(), 0u);

    // Each cell that shows it again is answered at once, without a download or a decode.
    for (int cell = 0; cell < 5; ++cell) {
        ImageLoadResult again = load(manyScans);
        ASSERT_TRUE(again.error);
        EXPECT_EQ(again.error->kind, ImageLoadErrorKind::notAnImage);
    }
    EXPECT_EQ(demo().requestCount(), 1u);
}

} // namespace
