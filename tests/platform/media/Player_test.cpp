/*
 * Plays on-demand streams, single files and live streams from the demo service through AVPlayer,
 * AVQueuePlayer and AVAsset, and checks times, notifications, errors and the requests made. Two
 * kinds of waiting alternate: loop().runUntil waits in real time for answers to arrive while the
 * virtual clock stands still, and loop().advance moves that clock, and with it playback, retries
 * and playlist reloads. A test therefore first waits for what it needs to be loaded or buffered
 * and only then advances, which lets it compare times exactly. Routes are added before the item
 * that asks for them starts loading.
 */
#include "PlayerFixture.hpp"

#include "demo_service/MediaRoutes.hpp"
#include "platform/media/AVQueuePlayer.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

namespace {

using platform::AVPlayer;
using platform::AVPlayerItem;
using platform::CMTime;
using Control = platform::AVPlayer::TimeControlStatus;

// Thirty seconds in five segments of 6 s, numbered 0 to 4, with a 720p and a 360p variant.
constexpr const char* master = "https://stream.orvo.example/vod/demo/demo-master.m3u8";

class PlayerTest : public media_test::PlayerFixture {};

TEST_F(PlayerTest, AnOnDemandStreamPlaysToItsEndWithItsObserversOnTime) {
    auto item = makeItem(master);
    item->setPreferredForwardBufferDuration(60); // everything before playing: the clock alone decides
    AVPlayer player(item);
    ASSERT_TRUE(waitUntilLoaded(*item));
    ASSERT_EQ(item->status(), AVPlayerItem::Status::readyToPlay);
    EXPECT_EQ(item->mediaPlaylistURL()->absoluteString(),
              "https://stream.orvo.example/vod/demo/demo-720p.m3u8")
        << "the variant of the highest bandwidth";
    EXPECT_EQ(item->duration(), CMTime::make(30000, 1000));
    EXPECT_FALSE(item->isLive());
    EXPECT_EQ(item->asset().duration().seconds(), 30);
    // With all 30 s here before play(), no answer can be late, and a stall or a shifted tick would
    // be the player's own doing.
    ASSERT_TRUE(waitUntilBuffered(*item, 30));

    // Taken after the waits, so that clock time since start and item time run together from 0.
    const double start = loop().now();
    std::vector<std::pair<double, double>> ticks; // (clock, item time)
    player.addPeriodicTimeObserver(
        CMTime::make(5, 1), [&](CMTime time) { ticks.emplace_back(clockSince(start), time.seconds()); });
    std::vector<double> boundaries;
    // 125/10 is 12.5 s, a time between two of the 5 s ticks, so it has to be scheduled on its own.
    player.addBoundaryTimeObserver({CMTime::make(125, 10)}, [&] { boundaries.push_back(clockSince(start)); });
    media_test::ItemNotifications notifications;
    double endedAt = -1;
    auto endToken = platform::NotificationCenter::defaultCenter().addObserver(
        AVPlayerItem::didPlayToEndTimeNotification, [&](const platform::Notification& notification) {
            EXPECT_EQ(AVPlayerItem::sender(*notification.userInfo), item.get());
            endedAt = clockSince(start);
        });

    player.play();
    EXPECT_EQ(player.timeControlStatus(), Control::playing);
    loop().advance(12);
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 12);
    // Goes to 52 s, well past the end at 30. Nothing may come after that: no tick at 35, no second
    // end notification and no time above 30.
    loop().advance(40);

    // The first tick comes after one interval, not at 0, and the one at 30 still arrives although
    // the item ends at that same moment.
    const std::vector<std::pair<double, double>> expected{{5, 5},   {10, 10}, {15, 15},
                                                          {20, 20}, {25, 25}, {30, 30}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(boundaries, std::vector<double>{12.5});
    EXPECT_DOUBLE_EQ(endedAt, 30);
    EXPECT_EQ(notifications.count(AVPlayerItem::didPlayToEndTimeNotification), 1u);
    EXPECT_EQ(notifications.count(AVPlayerItem::playbackStalledNotification), 0u);
    EXPECT_EQ(player.rate(), 0) << "a player pauses at the end of its item";
    EXPECT_EQ(player.timeControlStatus(), Control::paused);
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 30);
}

TEST_F(PlayerTest, SegmentsAreFetchedAheadOfThePlayheadAndTheirBytesCounted) {
    auto item = makeItem(master);
    AVPlayer player(item);
    ASSERT_TRUE(waitUntilLoaded(*item));
    // Three target durations ahead of the playhead: the segments starting at 0, 6, 12 and 18.
    ASSERT_TRUE(waitUntilBuffered(*item, 24));
    // Lets the requests in flight finish, so that a fifth fetch started too early would show in
    // the counts below.
    ASSERT_TRUE(drain());
    EXPECT_EQ(item->segmentsFetched(), 4);
    // Segment 4 starts at 24 s, beyond the 18 s (three times 6) that are fetched ahead while the
    // playhead is at 0.
    EXPECT_EQ(countRequests("/media/segment/188000/demo-720p-4.ts"), 0u);

    player.play();
    loop().advance(6.5); // the last segment falls due once the playhead passes 6
    ASSERT_TRUE(waitUntilBuffered(*item, 30));
    EXPECT_EQ(item->segmentsFetched(), 5);
    // 940000 bytes: the count takes in the segments' bodies and leaves out the two playlists.
    EXPECT_EQ(item->bytesFetched(), 5 * 188000);
    // Fetching further ahead must not ask again for what is already buffered.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(countRequests("/media/segment/188000/demo-720p-" + std::to_string(i) + ".ts"), 1u) << i;
    }
    EXPECT_EQ(countRequests("/media/segment/64000/demo-360p-0.ts"), 0u);
}

TEST_F(PlayerTest, APeakBitRateChoosesALowerVariant) {
    auto item = makeItem(master);
    // In bits per second. Without this limit the same master playlist gives the 720p variant, as
    // the tests above show.
    item->setPreferredPeakBitRate(1000000);
    AVPlayer player(item);
    ASSERT_TRUE(waitUntilLoaded(*item));
    EXPECT_EQ(item->mediaPlaylistURL()->lastPathComponent(), "demo-360p.m3u8");
}

TEST_F(PlayerTest, ASeekLandsAndFetchesFromThere) {
    auto item = makeItem(master);
    AVPlayer player(item);
    ASSERT_TRUE(waitUntilLoaded(*item));
    // Segments 0 to 3 are in the buffer before the seek, which lets the request count below show
    // that the seek dropped them.
    ASSERT_TRUE(waitUntilBuffered(*item, 24));
    std::vector<double> ticks;
    player.addPeriodicTimeObserver(CMTime::make(1, 1), [&](CMTime time) { ticks.push_back(time.seconds()); });

    // Empty until the completion handler runs, which keeps "not called yet" apart from "called
    // with false".
    std::optional<bool> landed;
    player.seek(CMTime::make(20, 1), [&](bool finished) { landed = finished; });
    // Asked to play while the seek is still under way: the player takes the request and waits,
    // then starts by itself once the segment has arrived.
    player.play();
    EXPECT_EQ(player.timeControlStatus(), Control::waitingToPlayAtSpecifiedRate)
        << "until the segment is here";
    ASSERT_TRUE(loop().runUntil([&] { return landed.has_value(); }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(*landed);
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 20);
    // The jump gives a single tick at the landing time, not one for each second passed over.
    EXPECT_EQ(ticks, std::vector<double>{20}) << "the time jumped";
    // 20 s lies in segment 3, which covers 18 to 24. It was fetched once while buffering from the
    // start and once more for the seek.
    EXPECT_EQ(countRequests("/media/segment/188000/demo-720p-3.ts"), 2u) << "the buffer is fetched again";

    loop().advance(2);
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 22);
    // After the landing the ticks go on each second from 20, in step with the 2 s the clock moved.
    EXPECT_EQ(ticks, (std::vector<double>{20, 21, 22}));

    // Out of range: clamped to the end, where the item ends at once.
    std::optional<bool> clamped;
    player.seek(CMTime::make(500, 1), [&](bool finished) { clamped = finished; });
    ASSERT_TRUE(loop().runUntil([&] { return clamped.has_value(); }, support::kWaitTimeoutSeconds));
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 30);
}

TEST_F(PlayerTest, ASecondSeekCancelsTheFirst) {
    auto item = makeItem(master);
    AVPlayer player(item);
    ASSERT_TRUE(waitUntilLoaded(*item));
    std::vector<std::pair<int, bool>> outcomes;
    // Both seeks are made before the loop runs, so the first is still open when the second
    // replaces it.
    player.seek(CMTime::make(7, 1), [&](bool finished) { outcomes.emplace_back(1, finished); });
    player.seek(CMTime::make(13, 1), [&](bool finished) { outcomes.emplace_back(2, finished); });
    ASSERT_TRUE(loop().runUntil([&] { return outcomes.size() == 2; }, support::kWaitTimeoutSeconds));
    // The replaced seek is still answered, with false and ahead of the one that lands. A caller
    // can count on its handler being called in either case.
    EXPECT_EQ(outcomes, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 13);
}

TEST_F(PlayerTest, AFailedSegmentStallsPlaybackUntilItArrives) {
    // Atomic because the demo service's handler raises it while the test reads it.
    std::atomic<int> attempts{0};
    demo().addRoute("GET", "/media/segment/1000/vod-2.ts", [&](const demo_service::RecordedRequest&) {
        // Only the first request fails; the retry gets the segment's 1000 bytes.
        if (attempts++ == 0) {
            return demo_service::Response::text("busy", 503);
        }
        demo_service::Response response =
            demo_service::Response::text(demo_service::mediaBytes(1000), 200, "video/mp2t");
        return response;
    });
    media_test::ItemNotifications notifications;
    auto item = makeItem("https://stream.orvo.example/media/vod/5/6/1000/index.m3u8");
    AVPlayer player(item);
    ASSERT_TRUE(waitUntilLoaded(*item));
    // The failure has to be in before playback starts, so that the buffer is known to end at the
    // gap.
    ASSERT_TRUE(
        loop().runUntil([&] { return notifications.count(AVPlayerItem::newErrorLogEntryNotification) == 1; },
                        support::kWaitTimeoutSeconds));
    // Segments 0 and 1 of 6 s each; segment 2, the one that failed, would begin at 12.
    EXPECT_DOUBLE_EQ(item->loadedTimeRangeEnd(), 12);
    std::vector<Control> states;
    // Registered without asking for the current state, so the list below begins with the change
    // that play() causes.
    auto observation = player.observeTimeControlStatus([&](Control state) { states.push_back(state); });

    player.play();
    loop().advance(15); // the retry goes out after a second, but its answer cannot arrive meanwhile
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 12) << "not past what was fetched";
    EXPECT_EQ(player.timeControlStatus(), Control::waitingToPlayAtSpecifiedRate);
    EXPECT_FALSE(item->isPlaybackLikelyToKeepUp());
    EXPECT_EQ(notifications.count(AVPlayerItem::playbackStalledNotification), 1u);

    // Waiting in real time lets the retry's answer in. Playback goes on without another play().
    ASSERT_TRUE(loop().runUntil([&] { return player.timeControlStatus() == Control::playing; },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(states, (std::vector<Control>{Control::playing, Control::waitingToPlayAtSpecifiedRate,
                                            Control::playing}));
    // The item stood at 12 through the stall, so 3 s more give 15, although the clock has moved 18
    // s since play().
    loop().advance(3);
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 15);
}

TEST_F(PlayerTest, ASegmentThatKeepsFailingFailsTheItem) {
    // Answers 410 every time, so no retry can succeed.
    demo().addRoute("GET", "/media/segment/1000/vod-0.ts", demo_service::Response::text("gone", 410));
    auto item = makeItem("https://stream.orvo.example/media/vod/2/6/1000/index.m3u8");
    AVPlayer player(item);
    media_test::ItemNotifications notifications;
    ASSERT_TRUE(waitUntilLoaded(*item));
    player.play();
    // Each round waits for the log entry of one failed attempt, then moves the clock by the second
    // after which the next goes out. Without that step the retry would never be due and the wait
    // would time out. The sixth failure is the one that fails the item.
    for (std::size_t attempt = 1; attempt <= 6; ++attempt) {
        ASSERT_TRUE(loop().runUntil(
            [&] { return notifications.count(AVPlayerItem::newErrorLogEntryNotification) == attempt; },
            support::kWaitTimeoutSeconds));
        loop().advance(1); // the next attempt
    }
    ASSERT_EQ(item->status(), AVPlayerItem::Status::failed);
    // The item's error carries the status of the server's answer, not just a general failure.
    EXPECT_EQ(item->error()->statusCode, 410);
    EXPECT_EQ(countRequests("/media/segment/1000/vod-0.ts"), 6u);
    EXPECT_EQ(notifications.count(AVPlayerItem::failedToPlayToEndTimeNotification), 1u);
    // The rate asked for by play() is kept: a failed item leaves the player waiting, not paused.
    EXPECT_EQ(player.timeControlStatus(), Control::waitingToPlayAtSpecifiedRate);
}

TEST_F(PlayerTest, ItemsThatCannotLoadFailWithTheirError) {
    demo().addRoute("GET", "/vod/missing/index.m3u8", demo_service::Response::text("Not Found", 404));
    // A playlist from the network that points to a local file: the whole item is refused before
    // the address is opened.
    demo().addRoute(
        "GET", "/vod/file-segment/index.m3u8",
        demo_service::Response::text("#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\nfile:///etc/passwd\n"
                                     "#EXT-X-ENDLIST\n",
                                     200, "application/vnd.apple.mpegurl"));
    // Well formed and with its end tag, yet there is nothing to play, so it counts as malformed
    // too.
    demo().addRoute("GET", "/vod/empty/index.m3u8",
                    demo_service::Response::text("#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXT-X-ENDLIST\n", 200,
                                                 "application/vnd.apple.mpegurl"));
    // The connection is reset in place of an answer, which has to come out as a network error and
    // not as a bad playlist.
    demo().addRoute("GET", "/vod/reset/index.m3u8",
                    demo_service::Response::text("", 200).withFault(demo_service::Fault::reset));
    demo().addRoute("GET", "/vod/html/index.m3u8",
                    demo_service::Response::text("<html>maintenance</html>", 200, "text/html"));
    struct Case {
        const char* address;
        platform::MediaError::Kind kind;
        const char* text;
    };
    const Case cases[] = {
        {"https://stream.orvo.example/vod/missing/index.m3u8", platform::MediaError::Kind::httpStatus,
         "The media server answered with status 404."},
        {"https://stream.orvo.example/vod/broken/index.m3u8", platform::MediaError::Kind::malformedPlaylist,
         "The playlist is not valid: #EXTINF has no valid duration."},
        {"https://stream.orvo.example/vod/html/index.m3u8", platform::MediaError::Kind::malformedPlaylist,
         "The playlist is not valid: the playlist does not start with #EXTM3U."},
        {"https://stream.orvo.example/vod/file-segment/index.m3u8",
         platform::MediaError::Kind::malformedPlaylist,
         "The playlist is not valid: a segment's address is not an http(s) address."},
        {"https://stream.orvo.example/vod/empty/index.m3u8", platform::MediaError::Kind::malformedPlaylist,
         "The playlist is not valid: it has no segments."},
        {"https://stream.orvo.example/vod/reset/index.m3u8", platform::MediaError::Kind::network, ""},
        {"https://stream.orvo.example/media/file/100/0/no-duration.mp4",
         platform::MediaError::Kind::unsupported, "The media's duration is not known."},
        {"ftp://stream.orvo.example/a.m3u8", platform::MediaError::Kind::unsupported,
         "The media address is not supported."},
        {"file:///no/such/file.mp4", platform::MediaError::Kind::fileNotFound, "The file doesn't exist."},
    };
    for (const Case& c : cases) {
        auto item = makeItem(c.address);
        std::vector<AVPlayerItem::Status> seen;
        // The last argument asks for the current status at once, which is why unknown comes first
        // in the expected list.
        auto observation =
            item->observeStatus([&](AVPlayerItem::Status status) { seen.push_back(status); }, true);
        AVPlayer player(item);
        // Called before the load has failed, to show that a player already told to play stays
        // waiting at 0.
        player.play();
        ASSERT_TRUE(waitUntilLoaded(*item)) << c.address;
        EXPECT_EQ(item->status(), AVPlayerItem::Status::failed) << c.address;
        ASSERT_TRUE(item->error().has_value()) << c.address;
        EXPECT_EQ(item->error()->kind, c.kind) << c.address;
        // A case without a text only asks that the error describe itself somehow.
        if (*c.text != '\0') {
            EXPECT_EQ(item->error()->localizedDescription, c.text) << c.address;
        } else {
            EXPECT_FALSE(item->error()->localizedDescription.empty()) << c.address;
        }
        // From unknown straight to failed: an item that can't load must not pass through
        // readyToPlay on its way.
        EXPECT_EQ(seen, (std::vector<AVPlayerItem::Status>{AVPlayerItem::Status::unknown,
                                                           AVPlayerItem::Status::failed}));
        EXPECT_EQ(player.timeControlStatus(), Control::waitingToPlayAtSpecifiedRate);
        EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 0);
    }
}

TEST_F(PlayerTest, ASingleFilePlaysForItsDeclaredDuration) {
    // The address names the size in bytes and the length in seconds: 50000 and 12.
    auto item = makeItem("https://stream.orvo.example/media/file/50000/12/clip.mp4");
    AVPlayer player(item);
    ASSERT_TRUE(waitUntilLoaded(*item));
    EXPECT_EQ(item->status(), AVPlayerItem::Status::readyToPlay);
    EXPECT_EQ(item->duration().seconds(), 12);
    // The whole file has been counted by the time the item is ready.
    EXPECT_EQ(item->bytesFetched(), 50000);
    media_test::ItemNotifications notifications;
    player.play();
    loop().advance(11.5);
    EXPECT_EQ(notifications.count(AVPlayerItem::didPlayToEndTimeNotification), 0u);
    // From 11.5 to 12.5, across the end at 12; the time then stays at 12.
    loop().advance(1);
    EXPECT_EQ(notifications.count(AVPlayerItem::didPlayToEndTimeNotification), 1u);
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 12);
}

TEST_F(PlayerTest, ObserversSeeStatusRateAndTimeControlChanges) {
    // Starts without an item, so the states before one is set are seen too.
    AVPlayer player;
    std::vector<AVPlayer::Status> statuses;
    std::vector<double> rates;
    std::vector<Control> controls;
    auto a = player.observeStatus([&](AVPlayer::Status status) { statuses.push_back(status); }, true);
    auto b = player.observeRate([&](double rate) { rates.push_back(rate); }, true);
    auto c = player.observeTimeControlStatus([&](Control control) { controls.push_back(control); }, true);

    // The rate goes to 1 at once even with nothing to play, while the time control status becomes
    // waiting.
    player.play();
    EXPECT_EQ(player.reasonForWaitingToPlay(), AVPlayer::waitingWithNoItemToPlayReason);
    auto item = makeItem("https://stream.orvo.example/media/file/1000/3/short.mp4");
    player.replaceCurrentItem(item);
    ASSERT_TRUE(waitUntilLoaded(*item));
    // The file lasts 3 s, so this takes it past its end, where the rate drops to 0 and the player
    // pauses.
    loop().advance(5);
    // The play() after this still adds a rate, the last 1 in the list, but no further time control
    // state, as that observer is gone.
    c.invalidate();
    player.play();

    EXPECT_EQ(statuses,
              (std::vector<AVPlayer::Status>{AVPlayer::Status::unknown, AVPlayer::Status::readyToPlay}));
    EXPECT_EQ(rates, (std::vector<double>{0, 1, 0, 1}));
    EXPECT_EQ(controls, (std::vector<Control>{Control::paused, Control::waitingToPlayAtSpecifiedRate,
                                              Control::playing, Control::paused}));
}

TEST_F(PlayerTest, ReplacingTheItemStopsTheOldOneAndItsObserversFollowTheNewOne) {
    auto first = makeItem("https://stream.orvo.example/media/file/1000/20/first.mp4");
    AVPlayer player(first);
    ASSERT_TRUE(waitUntilLoaded(*first));
    player.play();
    loop().advance(4);
    auto second = makeItem("https://stream.orvo.example/media/file/1000/10/second.mp4");
    // Replaced while playing at 4 s. The player keeps its rate, so the second item starts from 0
    // without another play().
    player.replaceCurrentItem(second);
    EXPECT_EQ(player.currentItem(), second);
    ASSERT_TRUE(waitUntilLoaded(*second));
    loop().advance(3);
    EXPECT_DOUBLE_EQ(first->currentTime().seconds(), 4) << "the old item no longer moves";
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 3);
    EXPECT_EQ(player.url()->lastPathComponent(), "second.mp4");
}

TEST_F(PlayerTest, AQueuePlayerMovesOnAtTheEndOfEachItem) {
    auto first = makeItem("https://stream.orvo.example/media/file/1000/2/first.mp4");
    auto second = makeItem("https://stream.orvo.example/media/file/1000/3/second.mp4");
    platform::AVQueuePlayer player({first, second});
    // The current item counts as part of the queue.
    ASSERT_EQ(player.items().size(), 2u);
    ASSERT_TRUE(waitUntilLoaded(*first));
    media_test::ItemNotifications notifications;
    player.play();
    // Exactly the first item's length: the queue moves on at that moment, not at the next step of
    // the clock.
    loop().advance(2);
    EXPECT_EQ(player.currentItem(), second);
    // The clock stands still during this wait, so the second item has lost none of its 3 s when it
    // starts.
    ASSERT_TRUE(waitUntilLoaded(*second));
    loop().advance(3);
    EXPECT_EQ(notifications.count(AVPlayerItem::didPlayToEndTimeNotification), 2u);
    // A queue that has run out holds no item, where a plain AVPlayer stays on its finished one.
    EXPECT_EQ(player.currentItem(), nullptr);
    EXPECT_TRUE(player.items().empty());
}

TEST_F(PlayerTest, ALiveStreamReloadsItsPlaylistAndSlides) {
    std::atomic<int> reloads{0};
    demo().addRoute("GET", "/live/kavi/index.m3u8", [&](const demo_service::RecordedRequest&) {
        // Each answer moves the window on by one segment: 100 to 105 first, then 101 to 106, and
        // so on.
        const long long first = 100 + reloads++;
        return demo_service::Response::text(demo_service::livePlaylist("kavi", first, 4, 2000), 200,
                                            "application/vnd.apple.mpegurl");
    });
    auto item = makeItem("https://stream.orvo.example/live/kavi/index.m3u8");
    AVPlayer player(item);
    ASSERT_TRUE(waitUntilLoaded(*item));
    EXPECT_TRUE(item->isLive());
    EXPECT_TRUE(item->duration().indefinite);
    EXPECT_TRUE(item->asset().duration().indefinite);
    // Six segments of 4 s: playback starts three segments from the live edge.
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 12);
    EXPECT_EQ(item->seekableTimeRange(), (std::pair<double, double>{0, 24}));
    ASSERT_TRUE(waitUntilBuffered(*item, 24));

    player.play();
    for (int reload = 1; reload <= 3; ++reload) {
        loop().advance(4); // one target duration: the playlist is asked for again
        // The first load counts as one answer, so the given reload makes reload + 1. The answer is
        // counted before the item has read it, hence the second wait for the range to move.
        ASSERT_TRUE(loop().runUntil([&] { return reloads == reload + 1; }, support::kWaitTimeoutSeconds))
            << reload;
        ASSERT_TRUE(loop().runUntil([&] { return item->seekableTimeRange().second >= 24 + 4 * reload; },
                                    support::kWaitTimeoutSeconds));
        // Both ends slide by 4 s for each reload: {4, 28}, {8, 32}, {12, 36}. Times on the item's
        // timeline keep their meaning when old segments leave the window.
        EXPECT_EQ(item->seekableTimeRange(), (std::pair<double, double>{4.0 * reload, 24.0 + 4 * reload}));
    }
    ASSERT_TRUE(waitUntilBuffered(*item, 36));
    // Started at 12 and played for three times 4 s.
    EXPECT_DOUBLE_EQ(player.currentTime().seconds(), 24);
    EXPECT_EQ(player.timeControlStatus(), Control::playing);
    // The buffered range can reach 36 s before the last segment's request is logged: wait for it.
    EXPECT_TRUE(loop().runUntil([&] { return countRequests("/media/segment/2000/live-kavi-108.ts") > 0; },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(countRequests("/media/segment/2000/live-kavi-108.ts"), 1u)
        << ::testing::PrintToString(requestedPaths()) << " reloads " << reloads;
    // Segment 101 covers 4 to 8 s, before the starting point at 12, so it must not be asked for.
    EXPECT_EQ(countRequests("/media/segment/2000/live-kavi-101.ts"), 0u) << "behind the starting point";
}

} // namespace

namespace {

class AssetTest : public media_test::PlayerFixture {};

TEST_F(AssetTest, AnAssetLoadsItsDurationWithoutPlaying) {
    demo().addRoute("GET", "/vod/missing/index.m3u8", demo_service::Response::text("Not Found", 404));
    demo().addRoute("GET", "/live/kavi/index.m3u8", [](const demo_service::RecordedRequest&) {
        return demo_service::Response::text(demo_service::livePlaylist("kavi", 7, 4, 100), 200,
                                            "application/vnd.apple.mpegurl");
    });
    struct Case {
        const char* address;
        platform::CMTime expected;
    };
    // An on-demand stream gives its length, a live one an indefinite time, and a failed load an
    // invalid time, so the callback is called in each case.
    const Case cases[] = {
        {master, platform::CMTime::make(30000, 1000)},
        {"https://stream.orvo.example/live/kavi/index.m3u8", platform::CMTime::indefiniteTime()},
        {"https://stream.orvo.example/vod/missing/index.m3u8", platform::CMTime::invalid()},
    };
    for (const Case& c : cases) {
        platform::AVAsset asset(*platform::URL::parse(c.address));
        std::optional<platform::CMTime> loaded;
        asset.loadDurationAsynchronously([&](platform::CMTime duration) { loaded = duration; });
        // The callback captures a local of this round by reference, so the round can't go on
        // before it has run.
        ASSERT_TRUE(loop().runUntil([&] { return loaded.has_value(); }, support::kWaitTimeoutSeconds))
            << c.address;
        EXPECT_EQ(*loaded, c.expected) << c.address;
        if (c.expected.valid) {
            EXPECT_EQ(asset.duration(), c.expected) << "copies share what was loaded";
        }
    }
    // Five target durations of 4 s, in which a playing live item would have asked for its playlist
    // again several times.
    loop().advance(20); // a live asset that loaded does not keep reloading
    ASSERT_TRUE(drain());
    EXPECT_EQ(countRequests("/live/kavi/index.m3u8"), 1u);
    EXPECT_EQ(countRequests("/media/segment/188000/demo-720p-0.ts"), 0u) << "nothing is fetched to play";
}

// The item that plays after its asset's duration was loaded starts on the on-demand playlist that
// load fetched; a live playlist changes, so the playing item fetches it again.
TEST_F(AssetTest, AnItemOfALoadedAssetFetchesOnlyALivePlaylistAgain) {
    demo().addRoute("GET", "/live/kavi/index.m3u8", [](const demo_service::RecordedRequest&) {
        return demo_service::Response::text(demo_service::livePlaylist("kavi", 7, 4, 100), 200,
                                            "application/vnd.apple.mpegurl");
    });
    struct Case {
        const char* address;
        // Requests in total, the asset's load and the item's together. The clock is not advanced
        // in between, so no regular live reload can add to them.
        std::vector<std::pair<std::string, std::size_t>> playlistFetches;
    };
    const Case cases[] = {
        {master, {{"/vod/demo/demo-master.m3u8", 1}, {"/vod/demo/demo-720p.m3u8", 1}}},
        {"https://stream.orvo.example/live/kavi/index.m3u8", {{"/live/kavi/index.m3u8", 2}}},
    };
    for (const Case& c : cases) {
        platform::AVAsset asset(*platform::URL::parse(c.address));
        std::optional<platform::CMTime> loaded;
        asset.loadDurationAsynchronously([&](platform::CMTime duration) { loaded = duration; });
        ASSERT_TRUE(loop().runUntil([&] { return loaded.has_value(); }, support::kWaitTimeoutSeconds))
            << c.address;
        // Made from the asset, not from its address, which is what lets the item take over what
        // the load fetched.
        auto item = std::make_shared<AVPlayerItem>(asset);
        AVPlayer player(item);
        ASSERT_TRUE(waitUntilLoaded(*item)) << c.address;
        ASSERT_EQ(item->status(), AVPlayerItem::Status::readyToPlay) << c.address;
        EXPECT_EQ(item->duration(), *loaded) << c.address;
        ASSERT_TRUE(waitUntilBuffered(*item, 1)) << c.address << ": it starts on the first segment";
        for (const auto& [path, count] : c.playlistFetches) {
            EXPECT_EQ(countRequests(path), count) << c.address << " " << path;
        }
        player.replaceCurrentItem(nullptr);
    }
}

// A load the loop's reset drops (its I/O is gone) never answers, and lets go of its item: the
// program's leak check fails otherwise.
TEST_F(PlayerTest, AnAssetLoadEndsWithTheLoopsReset) {
    bool answered = false;
    // The asset is a temporary that is gone after this statement, so the load under way has to
    // keep what it needs by itself.
    platform::AVAsset(*platform::URL::parse(master)).loadDurationAsynchronously([&](platform::CMTime) {
        answered = true;
    });
    // The loop has not run since the load began, so the answer can't have been delivered before
    // the reset.
    loop().reset();
    loop().useVirtualClock();
    EXPECT_TRUE(drain()) << "nothing is left in flight";
    // Checked after drain(), which would have let a late answer through.
    EXPECT_FALSE(answered);
}

} // namespace
