/*
 * Loads pictures through ImageDownloader and setImage against a demo server and checks where an
 * answer came from, what the views show and how many requests went out. The fixture supplies the
 * server, demo(), and an event loop, loop(). A load starts with a callback, and the test then runs
 * the loop until the awaited state is reached or the wait times out. The server's request count is
 * the evidence for sharing, caching and cancelling. Most checks go through
 * ImageDownloader::shared(), whose memory and disk caches are also read directly, so tests see the
 * same state the views load through.
 */
#include "kits/imagecache/ImageDownloader.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"

#include "demo_service/Response.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "support/DemoServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

using namespace kits::imagecache;
using platform::UIImage;
using platform::UIImageView;

namespace {

const std::string poster1 = "https://api.orvo.example/images/posters/poster-1.jpg";
const std::string poster2 = "https://api.orvo.example/images/posters/poster-2.jpg";
const std::string poster3 = "https://api.orvo.example/images/posters/poster-3.jpg";
const std::string thumb1 = "https://api.orvo.example/images/thumbnails/thumb-1.jpg";
const std::string avatar1 = "https://api.orvo.example/images/avatars/avatar-1.png";

class ImageDownloaderTest : public support::DemoServiceFixture {
protected:
    // Turns the callback interface into a blocking call: the callback fills `result`, on a memory
    // hit even before loadImage returns, and the loop runs until it is set. EXPECT is used because
    // ASSERT returns without a value and so needs a void function. After a timeout the failure is
    // recorded and the caller gets a default-constructed result.
    ImageLoadResult load(ImageDownloader& loader, const std::string& address, ImageOptions options = {}) {
        std::optional<ImageLoadResult> result;
        loader.loadImage(address, options, [&](const ImageLoadResult& r) { result = r; });
        EXPECT_TRUE(loop().runUntil([&] { return result.has_value(); }, support::kWaitTimeoutSeconds));
        return result.value_or(ImageLoadResult{});
    }

    // Views are compared with this very object, so a view still waiting, or one whose load failed,
    // can be told from one that has received its picture.
    platform::UIImagePtr placeholder = UIImage::make({10, 10}, "placeholder_portrait");
};

// Walks one address through the three sources in turn: network, then memory, then disk. The order
// matters, since each step relies on what the step before left in the caches.
TEST_F(ImageDownloaderTest, ColdThenMemoryThenDiskHit) {
    ImageLoadResult cold = load(ImageDownloader::shared(), poster1);
    ASSERT_TRUE(cold.image) << cold.error->localizedDescription;
    EXPECT_EQ(cold.cacheType, ImageCacheType::none);
    EXPECT_EQ(cold.image->size(), (platform::CGSize{200, 300})) << "decoded to its true size";
    ASSERT_NE(cold.image->bitmap(), nullptr);

    // No loop runs between this load and the check of `atOnce`, so the flag can be true only if
    // the callback ran inside loadImage.
    bool atOnce = false;
    ImageDownloader::shared().loadImage(poster1, {}, [&](const ImageLoadResult& r) {
        atOnce = true;
        EXPECT_EQ(r.cacheType, ImageCacheType::memory);
        // Compares pointers: the memory cache hands back the object decoded before, not a second
        // decode of the same bytes.
        EXPECT_EQ(r.image, cold.image);
    });
    EXPECT_TRUE(atOnce) << "a memory hit completes at once";

    ImageDownloader::resetShared(); // a new launch: memory gone, disk stays
    EXPECT_TRUE(std::filesystem::exists(ImageDownloader::shared().diskCache().pathFor(poster1)));
    EXPECT_EQ(ImageDownloader::shared().diskCache().folder(), platform::Sandbox::caches() / "images");
    ImageLoadResult disk = load(ImageDownloader::shared(), poster1);
    EXPECT_EQ(disk.cacheType, ImageCacheType::disk);
    EXPECT_EQ(disk.image->size(), (platform::CGSize{200, 300}));
    // One request covers all three loads, so neither the memory hit nor the disk hit went back to
    // the server.
    EXPECT_EQ(demo().requestCount(), 1u);
    EXPECT_FALSE(demo().requests()[0].header("authorization")) << "no credential goes with a picture";
}

// Views that ask for an address already being fetched join that load: twenty settings give one
// load in flight, twenty completions and one request.
TEST_F(ImageDownloaderTest, TwentyViewsOfOneAddressShareOneRequest) {
    std::vector<std::shared_ptr<UIImageView>> views;
    int completions = 0;
    for (int i = 0; i < 20; ++i) {
        views.push_back(std::make_shared<UIImageView>());
        setImage(*views.back(), poster1, placeholder, {}, [&](const ImageLoadResult&) { ++completions; });
        // Checked before the loop has run, so the placeholder and the address must be set by
        // setImage itself and not when the answer comes.
        EXPECT_EQ(views.back()->image(), placeholder);
        EXPECT_EQ(views.back()->imageURL(), poster1);
    }
    EXPECT_EQ(ImageDownloader::shared().loadsInFlight(), 1u);
    ASSERT_TRUE(loop().runUntil([&] { return completions == 20; }, support::kWaitTimeoutSeconds));
    for (const auto& view : views)
        EXPECT_EQ(view->image(), views.front()->image());
    // Needed beside the loop above, which would also pass if the twenty views were all still
    // showing the placeholder.
    EXPECT_NE(views.front()->image(), placeholder);
    EXPECT_EQ(demo().requestCount(), 1u);
}

// Covers two ways a load is abandoned. `reused` leaves poster1 while `other` still waits for it,
// so that download must go on; `alone` was the one asker for poster3, so that download is
// cancelled. Neither abandoned completion may run.
TEST_F(ImageDownloaderTest, AReusedViewNeverShowsThePictureItAskedForBefore) {
    auto reused = std::make_shared<UIImageView>();
    auto other = std::make_shared<UIImageView>();
    auto alone = std::make_shared<UIImageView>();
    std::vector<std::string> reusedCompletions;
    setImage(*reused, poster1, placeholder, {},
             [&](const ImageLoadResult& r) { reusedCompletions.push_back(r.address); });
    setImage(*other, poster1, placeholder);
    setImage(*alone, poster3, placeholder, {},
             [&](const ImageLoadResult& r) { reusedCompletions.push_back(r.address); });
    // Both cells are reused for other items before any answer arrives.
    setImage(*reused, poster2, placeholder);
    setImage(*alone, thumb1, placeholder);
    auto& loader = ImageDownloader::shared();
    // Waiting for no loads in flight, and not just for new images, gives a late answer to an
    // abandoned address the chance to arrive and overwrite a view before the checks.
    ASSERT_TRUE(loop().runUntil(
        [&] {
            return loader.loadsInFlight() == 0 && reused->image() != placeholder &&
                   other->image() != placeholder && alone->image() != placeholder;
        },
        support::kWaitTimeoutSeconds));
    // The cache is looked up by address, so equal pointers prove that the view holds poster2 and
    // not the poster1 it asked for first.
    EXPECT_EQ(reused->image(), loader.memoryCache().image(poster2));
    EXPECT_EQ(other->image(), loader.memoryCache().image(poster1))
        << "the other view still gets the shared answer";
    EXPECT_EQ(alone->image(), loader.memoryCache().image(thumb1));
    EXPECT_EQ(alone->image()->size(), (platform::CGSize{320, 180}));
    EXPECT_TRUE(reusedCompletions.empty()) << "a cancelled load never completes";
    EXPECT_EQ(loader.memoryCache().image(poster3), nullptr) << "the lone request was cancelled";
}

// A view set again to the picture it is still loading (a list reloaded before the answer came)
// keeps that one download: it is not cancelled and asked for anew, and only the last completion
// runs.
TEST_F(ImageDownloaderTest, AViewSetAgainToThePictureItIsLoadingKeepsItsDownload) {
    std::ifstream file(ORVO_SOURCE_DIR "/demo-service/fixtures/images/posters/poster-1.jpg",
                       std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string picture((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(picture.empty());
    // The picture comes slowly, so the second setting finds the first download under way.
    demo().addRoute(
        "GET", "/images/posters/poster-1.jpg",
        demo_service::Response::text(picture, 200, "image/jpeg").withFault(demo_service::Fault::trickle, 1));
    auto view = std::make_shared<UIImageView>();
    // Records which callback ran and in what order, so {2} at the end shows both that the first
    // was dropped and that the second ran once.
    std::vector<int> completions;
    setImage(*view, poster1, placeholder, {}, [&](const ImageLoadResult&) { completions.push_back(1); });
    // The second setting must wait until the server has seen the first request. Set earlier, the
    // view might replace a load that had not yet reached the network, and the final count of one
    // would prove less.
    ASSERT_TRUE(loop().runUntil([&] { return demo().requestCount() == 1; }, support::kWaitTimeoutSeconds));
    setImage(*view, poster1, placeholder, {}, [&](const ImageLoadResult&) { completions.push_back(2); });
    auto& loader = ImageDownloader::shared();
    EXPECT_EQ(loader.loadsInFlight(), 1u);
    ASSERT_TRUE(loop().runUntil([&] { return view->image() != placeholder; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(view->image(), loader.memoryCache().image(poster1));
    EXPECT_EQ(completions, std::vector<int>{2});
    EXPECT_EQ(demo().requestCount(), 1u) << "one download, not a cancelled one and a second";
}

// Runs each kind of failure through a view and checks the reported kind, the untouched
// placeholder, the empty disk cache and the number of requests.
TEST_F(ImageDownloaderTest, FailuresLeaveThePlaceholderAndCacheNothing) {
    demo().addRoute("GET", "/images/page.jpg",
                    demo_service::Response::text("<html><body>Moved</body></html>", 200, "text/html"));
    demo().addRoute("GET", "/images/gone.jpg", demo_service::Response::text("gone", 404));
    // The length of 10 is given because the data holds a zero byte: built from the literal alone,
    // the string would end after four bytes. The bytes begin like a JPEG and stop inside its first
    // segment, so the start looks right but no picture can be decoded.
    demo().addRoute(
        "GET", "/images/cut.jpg",
        demo_service::Response::text(std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10), 200, "image/jpeg"));
    // The address is optional because setImage also accepts having none, which must fail as an
    // invalid URL like a badly formed one.
    struct Case {
        std::optional<std::string> address;
        ImageLoadErrorKind kind;
    };
    const std::vector<Case> cases = {
        {"https://api.orvo.example/images/page.jpg", ImageLoadErrorKind::notAnImage},
        {"https://api.orvo.example/images/gone.jpg", ImageLoadErrorKind::badStatus},
        {"https://api.orvo.example/images/cut.jpg", ImageLoadErrorKind::notAnImage},
        {"", ImageLoadErrorKind::invalidURL},
        {std::nullopt, ImageLoadErrorKind::invalidURL},
        {"ftp://api.orvo.example/images/poster-1.jpg", ImageLoadErrorKind::invalidURL},
        {"/images/posters/poster-1.jpg", ImageLoadErrorKind::invalidURL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.value_or("(none)"));
        auto view = std::make_shared<UIImageView>();
        std::optional<ImageLoadResult> result;
        setImage(*view, c.address, placeholder, {}, [&](const ImageLoadResult& r) { result = r; });
        // Asserted, not expected: the lines below dereference `result` and then its error.
        ASSERT_TRUE(loop().runUntil([&] { return result.has_value(); }, support::kWaitTimeoutSeconds));
        ASSERT_TRUE(result->error);
        EXPECT_EQ(result->error->kind, c.kind);
        EXPECT_EQ(view->image(), placeholder);
    }
    EXPECT_EQ(ImageDownloader::shared().diskCache().totalSize(), 0u);
    // Of the seven cases the first three reach the server; the other four fail before a request is
    // made.
    EXPECT_EQ(demo().requestCount(), 3u) << "addresses that form no URL are never requested";
}

// Plants text in the disk cache under a picture's address. The load must not report a disk hit or
// an error but fetch the picture once and replace the stored file.
TEST_F(ImageDownloaderTest, ACorruptCacheFileIsDroppedAndFetchedAgain) {
    auto& loader = ImageDownloader::shared();
    ASSERT_TRUE(loader.diskCache().store(poster2, "not a picture any more"));
    ImageLoadResult result = load(loader, poster2);
    ASSERT_TRUE(result.image);
    EXPECT_EQ(result.cacheType, ImageCacheType::none);
    EXPECT_EQ(demo().requestCount(), 1u);
    auto stored = loader.diskCache().data(poster2);
    ASSERT_TRUE(stored);
    EXPECT_NE(UIImage::decode(*stored), nullptr) << "the file now holds the picture";
}

TEST_F(ImageDownloaderTest, CachesStayUnderTheirCaps) {
    ImageDownloader::Limits limits;
    limits.memoryCostLimit = 500'000; // two posters of 240,000 bytes of pixels
    limits.diskSizeLimit = 12'000;    // two or three small files
    // A downloader of its own, with its own folder and limits, so that the small caps do not touch
    // the shared one.
    auto loader = ImageDownloader::make(platform::Sandbox::caches() / "small", limits,
                                        kits::http::TransportSettings::fromBundle(platform::Bundle::main()));
    for (const std::string& address : {poster1, poster2, poster3, thumb1, avatar1}) {
        ASSERT_TRUE(load(*loader, address).image) << address;
        // Checked after each load, so a cache that went over its cap and was trimmed later would
        // fail.
        EXPECT_LE(loader->memoryCache().totalCost(), limits.memoryCostLimit);
        EXPECT_LE(loader->diskCache().totalSize(), limits.diskSizeLimit);
    }
    EXPECT_NE(loader->memoryCache().image(avatar1), nullptr);
    // At four bytes a pixel a poster costs 240,000, the thumbnail 230,400 and the avatar 36,864.
    // Two posters make 480,000; the third would make 720,000, so poster1 goes. The thumbnail
    // pushes out poster2, and the avatar would make 507,264, so poster3 goes too.
    EXPECT_EQ(loader->memoryCache().image(poster1), nullptr) << "the least recently used went first";
    EXPECT_TRUE(loader->diskCache().contains(avatar1));
    EXPECT_FALSE(loader->diskCache().contains(poster1));
}

// A probe gives the format and size from the file's header without loading the picture. It asks
// for a byte range, and bad content or a bad address gives the same error kinds as a full load.
TEST_F(ImageDownloaderTest, SizeProbeReadsOnlyTheStartOfTheFile) {
    demo().addRoute("GET", "/images/page.jpg",
                    demo_service::Response::text("<html></html>", 200, "text/html"));
    auto probe = [&](const std::string& address) {
        std::optional<ImageSizeResult> result;
        ImageDownloader::shared().probeSize(address, [&](const ImageSizeResult& r) { result = r; });
        EXPECT_TRUE(loop().runUntil([&] { return result.has_value(); }, support::kWaitTimeoutSeconds));
        return result.value_or(ImageSizeResult{});
    };
    EXPECT_EQ(probe(poster2).header, (ImageHeader{ImageFormat::jpeg, 200, 300}));
    EXPECT_EQ(probe(avatar1).header, (ImageHeader{ImageFormat::png, 96, 96}));
    // Stops here if the count is wrong, since the next line indexes the list of requests.
    ASSERT_EQ(demo().requestCount(), 2u);
    // Both ends of an HTTP byte range are included, so this asks for the first 65,536 bytes.
    EXPECT_EQ(demo().requests()[0].header("range"), "bytes=0-65535");
    ImageSizeResult page = probe("https://api.orvo.example/images/page.jpg");
    ASSERT_TRUE(page.error);
    EXPECT_EQ(page.error->kind, ImageLoadErrorKind::notAnImage);
    EXPECT_EQ(probe("not an address").error->kind, ImageLoadErrorKind::invalidURL);
}

} // namespace
