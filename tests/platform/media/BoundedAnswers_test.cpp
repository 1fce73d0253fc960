// Media answers that never end: a playlist stops at the reader's size with its error, and a
// single media file streams through without being held.
#include "PlayerFixture.hpp"

#include "support/HeapBytes.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

namespace {

using platform::AVPlayer;
using platform::AVPlayerItem;

// What the process may grow by while an endless answer arrives: the demo service answers from
// this process too, and its writes come and go meanwhile. Held whole, an endless answer passes it
// within a second.
constexpr std::size_t kHeapCap = 64u << 20;

class BoundedAnswersTest : public media_test::PlayerFixture {
protected:
    // Runs the loop until `done` holds or the heap grows past `cap` (`seconds` at most); true
    // when `done` held within the cap.
    bool runWithin(std::size_t cap, const std::function<bool()>& done,
                   double seconds = support::kWaitTimeoutSeconds) {
        const std::size_t before = support::heapBytesInUse();
        overCap_ = false;
        growth_ = 0;
        loop().runUntil(
            [&] {
                const std::size_t heap = support::heapBytesInUse();
                growth_ = std::max(growth_, heap > before ? heap - before : 0);
                overCap_ = growth_ > cap;
                return overCap_ || done();
            },
            seconds);
        return !overCap_ && done();
    }
    bool overCap_ = false;
    std::size_t growth_ = 0;
};

TEST_F(BoundedAnswersTest, APlaylistThatNeverEndsFailsTheItemAtTheCap) {
    // An address that names a playlist: refused once past the playlist's size. (Elsewhere the
    // answer may be a media file of any length, streamed in constant memory, as below.)
    for (const char* address : {"https://stream.orvo.example/endless/live.m3u8",
                                "https://stream.orvo.example/endless/index.m3u8?token=1"}) {
        SCOPED_TRACE(address);
        auto item = makeItem(address);
        AVPlayer player(item);
        ASSERT_TRUE(runWithin(kHeapCap, [&] { return item->status() != AVPlayerItem::Status::unknown; }));
        ASSERT_EQ(item->status(), AVPlayerItem::Status::failed);
        EXPECT_EQ(item->error()->kind, platform::MediaError::Kind::malformedPlaylist);
        EXPECT_EQ(item->error()->localizedDescription,
                  "The playlist is not valid: the playlist is too large.");
    }
}

TEST_F(BoundedAnswersTest, ASingleFileThatNeverEndsIsNotHeldInMemory) {
    auto item = makeItem("https://stream.orvo.example/endless/film.mp4");
    AVPlayer player(item);
    ASSERT_TRUE(runUntilRequests(1));
    // The file keeps arriving for as long as this runs: what the item holds of it must stay
    // under the cap (held whole, it passes the cap within a second).
    EXPECT_FALSE(runWithin(
        kHeapCap, [] { return false; }, 3));
    EXPECT_FALSE(overCap_) << "the file was held in memory: " << growth_ << " bytes";
    EXPECT_EQ(item->status(), AVPlayerItem::Status::unknown) << "still arriving";
}

} // namespace
