// The player over live reload sequences: windows that jump, numbering that restarts, stale
// copies, failed reloads and numbers at the top of the range. Whatever the reloads, playback goes
// on to the live edge, the seekable range stays on the timeline and no segment is fetched twice.
#include "PlayerFixture.hpp"

#include "demo_service/MediaRoutes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <random>

namespace {

using platform::AVPlayer;
using platform::AVPlayerItem;

constexpr const char* kAddress = "https://stream.orvo.example/live/reloads/index.m3u8";
constexpr int kSegmentSeconds = 4;
constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kHighestFirst = kTop - 5; // a window of six still numbered

// `first` moved on by `step`, as far as numbers go.
std::int64_t movedOn(std::int64_t first, std::int64_t step) {
    return first > kHighestFirst - step ? kHighestFirst : first + step;
}

// One answer to a playlist request: a window of six segments, or a failure.
struct Window {
    std::optional<std::int64_t> first; // none: the reload fails with 503
    std::string name = "a";            // segments of another name are another encoder's
};

class PlayerReloadsTest : public media_test::PlayerFixture {
protected:
    // Serves the windows in turn, one per playlist request; the last one stays.
    void serve(std::vector<Window> windows) {
        std::lock_guard lock(mutex_);
        windows_ = std::move(windows);
        served_ = 0;
        demo().addRoute("GET", "/live/reloads/index.m3u8", [this](const demo_service::RecordedRequest&) {
            std::lock_guard lock(mutex_);
            const Window& window = windows_[std::min(served_++, windows_.size() - 1)];
            if (!window.first) {
                return demo_service::Response::text("busy", 503);
            }
            return demo_service::Response::text(
                demo_service::livePlaylist(window.name, *window.first, kSegmentSeconds, 100), 200,
                "application/vnd.apple.mpegurl");
        });
    }

    // A fresh item of the live address, whose reloads get `windows` in turn.
    std::shared_ptr<AVPlayerItem> itemServing(std::vector<Window> windows) {
        demo().clearRoutes();
        demo().clearRequests();
        serve(std::move(windows));
        return makeItem(kAddress);
    }

    // Plays for `seconds` of the clock, a second at a time, each answer landed before the next;
    // checks on every step that time moves forward within what was fetched and the seekable
    // range lies on the timeline and holds the playhead.
    // With `untilEdge`, stops early once every window was served and the live edge reached.
    void play(AVPlayer& player, const AVPlayerItem& item, int seconds, bool untilEdge = false) {
        double last = player.currentTime().seconds();
        for (int second = 0; second < seconds; ++second) {
            if (untilEdge && allServed() && last == item.seekableTimeRange().second) {
                return;
            }
            loop().advance(1);
            ASSERT_TRUE(drain()) << "at " << second;
            ASSERT_EQ(item.status(), AVPlayerItem::Status::readyToPlay) << "at " << second;
            const double now = player.currentTime().seconds();
            const auto [low, high] = item.seekableTimeRange();
            ASSERT_GE(now, last) << "at " << second;
            ASSERT_LE(now, item.loadedTimeRangeEnd() + 1e-9) << "at " << second;
            ASSERT_TRUE(std::isfinite(low) && std::isfinite(high) && 0 <= low && low <= high)
                << "at " << second;
            ASSERT_TRUE(low <= now && now <= high) << "at " << second << ": the playhead " << now
                                                   << " lies outside [" << low << ", " << high << "]";
            last = now;
        }
    }

    // Segment paths asked for more than once.
    std::vector<std::string> segmentsFetchedTwice() {
        std::map<std::string, int> counts;
        for (const auto& request : demo().requests()) {
            if (request.path.rfind("/media/segment/", 0) == 0) {
                ++counts[request.path];
            }
        }
        std::vector<std::string> twice;
        for (const auto& [path, count] : counts) {
            if (count > 1) {
                twice.push_back(path);
            }
        }
        return twice;
    }

private:
    bool allServed() {
        std::lock_guard lock(mutex_);
        return served_ >= windows_.size();
    }

    std::mutex mutex_;
    std::vector<Window> windows_;
    std::size_t served_ = 0;
};

TEST_F(PlayerReloadsTest, PlaybackGoesOnAcrossJumpsRestartsAndStaleReloads) {
    struct Case {
        const char* what;
        std::vector<Window> windows;
        double liveEdge;                    // where the timeline ends
        std::pair<double, double> seekable; // at the end
        const char* lastSegment;
    };
    const Case cases[] = {
        {"a window that jumped while reloads failed",
         {{100}, {std::nullopt}, {std::nullopt}, {201}},
         48,
         {24, 48},
         "/media/segment/100/live-a-206.ts"},
        {"an encoder restart numbering from 1",
         {{100}, {1, "b"}},
         48,
         {24, 48},
         "/media/segment/100/live-b-6.ts"},
        {"numbers at the top of the range, then a restart",
         {{kHighestFirst}, {0, "b"}},
         48,
         {24, 48},
         "/media/segment/100/live-b-5.ts"},
        {"a stale copy of an older window, then a slide",
         {{100}, {98}, {101}},
         28,
         {4, 28},
         "/media/segment/100/live-a-106.ts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = itemServing(c.windows);
        AVPlayer player(item);
        ASSERT_TRUE(waitUntilLoaded(*item));
        ASSERT_DOUBLE_EQ(player.currentTime().seconds(), 12);
        player.play();
        play(player, *item, 60);
        EXPECT_DOUBLE_EQ(player.currentTime().seconds(), c.liveEdge) << "played on to the live edge";
        EXPECT_EQ(item->seekableTimeRange(), c.seekable);
        EXPECT_EQ(countRequests(c.lastSegment), 1u);
        EXPECT_EQ(segmentsFetchedTwice(), std::vector<std::string>{});
    }
}

// Reloads that go back and forth between two numberings: the timeline keeps to the stream's clock
// (each reload brings what the time since the last one made), so after two minutes the live edge
// is two minutes on and the playhead, twelve seconds behind it, in the seekable range.
TEST_F(PlayerReloadsTest, WindowsThatSwingBackAndForthKeepTheTimelineToTheClock) {
    constexpr int kSeconds = 120;
    struct Case {
        const char* what;
        std::function<Window(std::int64_t reload)> window; // the answer to the reload of that number
        // After two minutes: the latest window (the seekable range reaches back to the playhead
        // when that is behind it).
        std::pair<double, double> latest;
    };
    const Case cases[] = {
        {"two encoders answering in turn",
         [](std::int64_t i) {
             return i % 2 == 0 ? Window{100 + i, "a"} : Window{60 + i, "b"};
         },
         {120, 144}},
        {"a window that moves back by 40 s and forth again",
         [](std::int64_t i) { return Window{(i % 2 == 0 ? 100 : 90) + i}; },
         {120, 144}},
        {"two encoders numbered two apart",
         [](std::int64_t i) {
             return i % 2 == 0 ? Window{100 + i, "a"} : Window{98 + i, "b"};
         },
         {120, 144}},
        {"an encoder restart that goes on from its window",
         [](std::int64_t i) {
             return i < 5 ? Window{100 + i} : Window{1 + i - 5, "b"};
         },
         {136, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Window> windows;
        for (std::int64_t reload = 0; reload <= kSeconds / kSegmentSeconds + 5; ++reload) {
            windows.push_back(c.window(reload));
        }
        auto item = itemServing(windows);
        AVPlayer player(item);
        ASSERT_TRUE(waitUntilLoaded(*item));
        player.play();
        play(player, *item, kSeconds);
        // It played on all along (but for the first segment's fetch).
        const double playhead = player.currentTime().seconds();
        EXPECT_GE(playhead, 12 + kSeconds - 1);
        EXPECT_EQ(item->seekableTimeRange(),
                  std::make_pair(std::min(c.latest.first, playhead), c.latest.second));
        EXPECT_EQ(segmentsFetchedTwice(), std::vector<std::string>{});
    }
}

// Random reload sequences, played to their end: the player always reaches the live edge of what
// the reloads gave.
TEST_F(PlayerReloadsTest, RandomReloadSequencesPlayOnToTheLiveEdge) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937_64 random(seed);
        std::vector<Window> windows{{static_cast<std::int64_t>(random() % 1000)}};
        std::int64_t last = *windows.front().first;
        int restarts = 0;
        int failuresInARow = 0;
        for (int reload = 0; reload < 8; ++reload) {
            switch (random() % 6) {
            case 0: // slides by one or two
                last = movedOn(last, 1 + static_cast<std::int64_t>(random() % 2));
                windows.push_back({last, windows.back().name});
                break;
            case 1: // jumps ahead
                last = movedOn(last, 10 + static_cast<std::int64_t>(random() % 100));
                windows.push_back({last, windows.back().name});
                break;
            case 2: // restarts low, or at the top of the range
                last = random() % 2 ? static_cast<std::int64_t>(random() % 5) : kHighestFirst;
                windows.push_back({last, "r" + std::to_string(++restarts)});
                break;
            case 3: // a stale copy
                windows.push_back(
                    {std::max<std::int64_t>(0, last - 1 - static_cast<std::int64_t>(random() % 3)),
                     windows.back().name});
                break;
            default: // a failed reload, never enough in a row to fail the item
                if (failuresInARow < 2) {
                    windows.push_back({std::nullopt, windows.back().name});
                    ++failuresInARow;
                    continue;
                }
                windows.push_back({last, windows.back().name});
                break;
            }
            failuresInARow = 0;
        }
        // The last window that answered stays: nothing new comes after the reloads.
        auto lastAnswer =
            std::find_if(windows.rbegin(), windows.rend(), [](const Window& w) { return w.first; });
        windows.push_back(*lastAnswer);

        auto item = itemServing(windows);
        AVPlayer player(item);
        ASSERT_TRUE(waitUntilLoaded(*item));
        player.play();
        // Each window may bring six new segments.
        play(player, *item, static_cast<int>(windows.size()) * 7 * kSegmentSeconds, true);
        const double edge = item->seekableTimeRange().second;
        EXPECT_DOUBLE_EQ(player.currentTime().seconds(), edge) << "played on to the live edge";
        EXPECT_DOUBLE_EQ(item->loadedTimeRangeEnd(), edge);
        EXPECT_EQ(segmentsFetchedTwice(), std::vector<std::string>{});
    }
}

} // namespace
