/*
 * Checks the byte accounting and the eviction of two image caches, one holding decoded pictures in
 * memory and one holding files on disk. Both have a total limit and make room by dropping the
 * entry used longest ago, and reading an entry counts as using it. The tests fill a cache to a
 * known size, take one more step and compare the total with a sum worked out by hand, so the order
 * of reads and inserts matters. The disk tests work in a folder inside a sandbox that belongs to
 * the test.
 */
#include "kits/imagecache/DiskImageCache.hpp"
#include "kits/imagecache/MemoryImageCache.hpp"

#include "support/TestSandbox.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kits::imagecache;
using platform::UIImage;

namespace {

// A picture of `pixels` pixels: the memory cache counts four bytes a pixel.
platform::UIImagePtr picture(int pixels) {
    auto bitmap = std::make_shared<platform::ImageBitmap>();
    // One row high, so the width alone is the number of pixels.
    bitmap->width = pixels;
    bitmap->height = 1;
    bitmap->rgba.resize(static_cast<std::size_t>(pixels) * 4);
    return std::make_shared<UIImage>("", platform::CGSize{double(pixels), 1}, 1,
                                     UIImage::RenderingMode::automatic, std::nullopt, bitmap);
}

TEST(MemoryImageCache, StaysUnderItsByteLimitDroppingTheLeastRecentlyUsed) {
    MemoryImageCache cache(1000);
    cache.insert("a", picture(100)); // 400 bytes
    cache.insert("b", picture(100));
    EXPECT_NE(cache.image("a"), nullptr); // a is now more recent than b
    // A third 400 bytes would make 1200, over the limit of 1000. The read above made b the oldest,
    // so b goes and 800 remain.
    cache.insert("c", picture(100));
    EXPECT_EQ(cache.totalCost(), 800u);
    EXPECT_EQ(cache.image("b"), nullptr);
    EXPECT_NE(cache.image("a"), nullptr);
    EXPECT_NE(cache.image("c"), nullptr);

    // 300 pixels need 1200 bytes. The picture is turned away without evicting the others first, so
    // the total stays at 800.
    cache.insert("huge", picture(300)); // larger than the whole limit: not kept
    EXPECT_EQ(cache.image("huge"), nullptr);
    EXPECT_EQ(cache.totalCost(), 800u);

    // 800 less the old 400 plus the new 200 gives 600.
    cache.insert("a", picture(50)); // replacing counts the new size only
    EXPECT_EQ(cache.totalCost(), 600u);
    // Lowering the limit evicts at once: c (400) is older than the a just inserted, so only a's
    // 200 bytes remain.
    cache.setCostLimit(300);
    EXPECT_LE(cache.totalCost(), 300u);
    EXPECT_EQ(cache.count(), 1u);
}

TEST(MemoryImageCache, GivesBackWhatEachPictureCountedWhenItLeaves) {
    MemoryImageCache cache(1000);
    cache.insert("stand-in", UIImage::make({10, 10}, "stand-in")); // no pixels: counts one byte
    cache.insert("photo", picture(100));
    cache.insert("other", picture(50));
    // 1 + 400 + 200.
    EXPECT_EQ(cache.totalCost(), 601u);
    cache.remove("photo");
    EXPECT_EQ(cache.totalCost(), 201u);
    cache.remove("stand-in");
    EXPECT_EQ(cache.totalCost(), 200u);
    // 201 pixels are 804 bytes, and with the 200 of "other" that makes 1004, just 4 over the
    // limit.
    cache.insert("photo", picture(201)); // over the limit with the rest: the older picture goes
    EXPECT_EQ(cache.image("other"), nullptr);
    EXPECT_EQ(cache.totalCost(), 804u);
    cache.removeAll();
    EXPECT_EQ(cache.totalCost(), 0u);
}

class DiskImageCacheTest : public ::testing::Test {
protected:
    support::TestSandbox sandbox;
    // Built from sandbox, which therefore has to be declared first.
    std::filesystem::path folder = sandbox.path() / "Library" / "Caches" / "images";
};

TEST_F(DiskImageCacheTest, StoresUnderDigestNamesInsideItsFolder) {
    // The second argument limits the whole folder, the third a single file.
    DiskImageCache cache(folder, 1000, 500);
    // An address full of parent steps: used as a file name it would lead out of the folder.
    const std::string hostile = "https://x.example/../../../../etc/passwd?name=/tmp/evil";
    ASSERT_TRUE(cache.store(hostile, "bytes"));
    EXPECT_EQ(cache.data(hostile), "bytes");
    std::filesystem::path path = cache.pathFor(hostile);
    EXPECT_EQ(path.parent_path(), folder);
    // The name has the same length for any address, 64 characters plus the 6 of ".image".
    EXPECT_EQ(path.filename().string().size(), 64u + std::string(".image").size());
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp")) << "written through a temporary file";
    // One byte over the limit of 500 for a file, though the folder has room for it.
    EXPECT_FALSE(cache.store("https://x.example/big", std::string(501, 'x')))
        << "a file over the limit is refused";
}

TEST_F(DiskImageCacheTest, StaysUnderItsSizeLimitAndKeepsUseOrderAcrossInstances) {
    {
        // Three files of 100 bytes fill this cache exactly, so storing d has to push one out. The
        // block ends this instance before another opens the same folder.
        DiskImageCache cache(folder, 300, 200);
        cache.store("https://x.example/a", std::string(100, 'a'));
        cache.store("https://x.example/b", std::string(100, 'b'));
        cache.store("https://x.example/c", std::string(100, 'c'));
        ASSERT_TRUE(cache.data("https://x.example/a")); // a is now the most recently used
        cache.store("https://x.example/d", std::string(100, 'd'));
        EXPECT_EQ(cache.totalSize(), 300u);
        EXPECT_FALSE(cache.contains("https://x.example/b"));
        EXPECT_TRUE(cache.contains("https://x.example/a"));
    }
    // A new instance finds the files; a leftover temporary file of a broken write is removed.
    std::ofstream(folder / "leftover.image.tmp") << "half";
    DiskImageCache reopened(folder, 300, 200);
    // The count is rebuilt from the files found on disk, and the leftover's 4 bytes are not part
    // of it.
    EXPECT_EQ(reopened.totalSize(), 300u);
    EXPECT_EQ(reopened.data("https://x.example/d"), std::string(100, 'd'));
    EXPECT_FALSE(std::filesystem::exists(folder / "leftover.image.tmp"));
    reopened.removeAll();
    EXPECT_EQ(reopened.totalSize(), 0u);
    // The folder itself must survive removeAll, since is_empty throws for a path that doesn't
    // exist.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(DiskImageCacheTest, AFileThatGrewPastTheLimitIsDropped) {
    DiskImageCache cache(folder, 1000, 10);
    ASSERT_TRUE(cache.store("https://x.example/a", "small"));
    // Writes 50 bytes behind the cache's back, past the check that store makes. The temporary
    // stream closes at the end of the statement, so the file is complete before it is read.
    std::ofstream(cache.pathFor("https://x.example/a"), std::ios::binary) << std::string(50, 'x');
    // The size is checked again on reading: the oversized file counts as a miss and is deleted.
    EXPECT_EQ(cache.data("https://x.example/a"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(cache.pathFor("https://x.example/a")));
}

} // namespace
