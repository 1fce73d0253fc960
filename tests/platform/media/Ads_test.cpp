/*
 * Plays ads from scripted VAST and VMAP answers over a content player and checks the events,
 * tracking pings and content rate that result. A test sends an ad tag through the loader, which
 * hands the host either a manager or a loading error; the host then starts the break on LOADED and
 * pauses or plays the content as the manager asks. Tests first wait for the network with runUntil
 * and then move playback with loop().advance(), so ad times can be compared exactly. What the
 * server saw comes from the demo service's request log, and what the app saw from the host's log.
 */
#include "PlayerFixture.hpp"

#include "platform/media/AVPlayerLayer.hpp"
#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/MediaStatusText.hpp"
#include "platform/uikit/UIView.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using platform::IMAAdEventType;

// A content player's screen in miniature, driving the SDK as the app's players do: start the ads once
// loaded, pause the content when asked, play it when the break ends or the ads fail.
class AdHost : public platform::IMAAdsLoaderDelegate, public platform::IMAAdsManagerDelegate {
public:
    // The player is shared with the fixture, so a test reads on its own pointer the rate that the
    // host's callbacks set.
    explicit AdHost(std::shared_ptr<platform::AVPlayer> content) : content(std::move(content)) {}

    void adsLoaderAdsLoadedWithData(platform::IMAAdsLoader&,
                                    const platform::IMAAdsLoadedData& data) override {
        // Keeping the manager here is what ends waitForManager(). The delegate is set before
        // initialize(), so that the LOADED event has a receiver; without it the host would not
        // start the break.
        manager = data.adsManager;
        manager->delegate = selfRef;
        manager->initialize();
    }
    void adsLoaderFailedWithErrorData(platform::IMAAdsLoader&,
                                      const platform::IMAAdLoadingErrorData& data) override {
        // After a failed load there is no manager to ask for the content to resume, so the host
        // has to play it itself.
        loadingError = data.adError;
        content->play();
    }
    void adsManagerDidReceiveAdEvent(platform::IMAAdsManager& sender,
                                     const platform::IMAAdEvent& event) override {
        // The event is logged before start() is called, because start() can bring further
        // callbacks. This keeps LOADED ahead of "content pause" in the expected logs.
        log.push_back(event.typeString);
        if (event.type == IMAAdEventType::LOADED && autoStart) {
            sender.start();
        }
    }
    void adsManagerDidReceiveAdError(platform::IMAAdsManager&, const platform::IMAAdError& error) override {
        // The content is not touched here. When an ad fails inside a break, the manager still
        // sends its own resume request, and that callback plays the content.
        log.push_back("error: " + error.message);
    }
    void adsManagerDidRequestContentPause(platform::IMAAdsManager&) override {
        // The requests to pause and resume go into the same log as the ad events, so one
        // comparison checks their order against STARTED, COMPLETE and the others.
        log.push_back("content pause");
        content->pause();
    }
    void adsManagerDidRequestContentResume(platform::IMAAdsManager&) override {
        log.push_back("content resume");
        content->play();
    }
    void adsManagerAdDidProgressToTime(platform::IMAAdsManager&, double mediaTime,
                                       double totalTime) override {
        // Progress is kept apart from the log, since four reports a second would bury the event
        // sequence that the tests compare.
        progress.emplace_back(mediaTime, totalTime);
    }

    std::shared_ptr<platform::AVPlayer> content;
    // Set by the fixture after construction, and needed before ads load, as the manager's delegate
    // is taken from it. It is weak so that the host does not keep itself alive.
    std::weak_ptr<AdHost> selfRef;
    // Null until a load succeeds. A failed load leaves it as it was and fills loadingError
    // instead.
    std::shared_ptr<platform::IMAAdsManager> manager;
    std::optional<platform::IMAAdError> loadingError;
    std::vector<std::string> log;
    std::vector<std::pair<double, double>> progress; // (seconds into the ad, its duration)
    bool autoStart = true;
};

// Holds one content player, one host and one loader for each test. The usual order in a test is
// requestAds(), waitForManager(), a wait for the first log entry, and then steps of the clock.
class AdsTest : public media_test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        content = std::make_shared<platform::AVPlayer>(
            makeItem("https://stream.orvo.example/media/file/2000/60/show.mp4"));
        host = std::make_shared<AdHost>(content);
        host->selfRef = host;
        loader.delegate = host;
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
        // loaded content.
        ASSERT_TRUE(waitUntilLoaded(*content->currentItem()));
    }
    // Pings a test's ads sent as it ended (a break's error address) land in its own service log,
    // not in the next test's.
    void TearDown() override {
        // A non-fatal check, so the base fixture is still torn down when the requests do not
        // finish in time.
        EXPECT_TRUE(drain()) << "the test's requests were still out at the bound";
        PlayerFixture::TearDown();
    }

    // Only sends the request; the outcome reaches the host later. The playhead lets the SDK read
    // the content's time, which a schedule needs to know when a mid-roll is due. Most tests need
    // no container, as they look at events and not at views.
    void requestAds(const std::string& tag,
                    std::shared_ptr<platform::IMAAdDisplayContainer> container = nullptr) {
        platform::IMAAdsRequest request;
        request.adTagUrl = tag;
        request.adDisplayContainer = std::move(container);
        request.contentPlayhead = std::make_shared<platform::IMAAVPlayerContentPlayhead>(content);
        loader.requestAds(request);
    }
    // True means that an outcome arrived, not that ads loaded: a loading error ends the wait too.
    // A test that asks again must first clear the earlier outcome, or this returns at once.
    bool waitForManager() {
        return loop().runUntil([&] { return host->manager != nullptr || host->loadingError.has_value(); },
                               support::kWaitTimeoutSeconds);
    }
    // Tracking paths received so far beyond the first `from`, sorted (pings sent at one moment
    // race each other to the server).
    std::vector<std::string> trackingSince(std::size_t& from, std::size_t expected) {
        // The result of the wait is ignored on purpose: after a timeout the paths that did arrive
        // are returned, and the caller's comparison shows what is missing. With `expected` 0 the
        // wait ends at once, so an unwanted ping may only show up in a later call.
        loop().runUntil([&] { return trackingPaths().size() >= from + expected; },
                        support::kWaitTimeoutSeconds);
        auto all = trackingPaths();
        // The bound keeps the start inside the list. With `from` 2 and three paths recorded, only
        // the third is returned and `from` becomes 3, so the next call does not see it again.
        std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(from, all.size())),
                                       all.end());
        from = all.size();
        std::sort(fresh.begin(), fresh.end());
        return fresh;
    }
    std::vector<std::string> trackingPaths() {
        std::vector<std::string> paths;
        for (const auto& request : demo().requests()) {
            // Filters on the path but keeps the whole target, so that a query such as "?code=303"
            // can be compared as well. The ad tag and other requests are left out.
            if (request.path.rfind("/ads/track/", 0) == 0) {
                paths.push_back(request.target());
            }
        }
        return paths;
    }

    std::shared_ptr<platform::AVPlayer> content;
    std::shared_ptr<AdHost> host;
    platform::IMAAdsLoader loader;
};

TEST_F(AdsTest, TwoLinearAdsPlayInOneBreakWithTheirTrackingOnTime) {
    content->play(); // the content would start; the break pauses it
    requestAds("https://ads.orvo.example/ads/vast/two-linear");
    ASSERT_TRUE(waitForManager());
    // waitForManager() also succeeds on a loading error, so the manager is checked before it is
    // used.
    ASSERT_TRUE(host->manager);
    loop().runUntil([&] { return !host->log.empty(); },
                    support::kWaitTimeoutSeconds); // LOADED comes on the main queue
    // Taken once the break holds the content. The later checks compare with this value and not
    // with 0, as the content may have played a little before the ads arrived.
    const double contentBefore = content->currentTime().seconds();
    EXPECT_EQ(content->rate(), 0) << "the content waits for the break";

    // The first ad lasts 8 s and the second 4 s, so their quarters fall 2 s and 1 s apart. At 8 s
    // the first ad's end and the second's start send three pings at one moment.
    const std::string ad1 = "/ads/track/preroll-1/";
    const std::string ad2 = "/ads/track/preroll-2/";
    // Seconds into the break → the tracking sent then.
    const std::map<int, std::vector<std::string>> expected{
        {0, {ad1 + "impression", ad1 + "start"}},
        {2, {ad1 + "firstQuartile"}},
        {4, {ad1 + "midpoint"}},
        {6, {ad1 + "thirdQuartile"}},
        {8, {ad1 + "complete", ad2 + "impression", ad2 + "start"}},
        {9, {ad2 + "firstQuartile"}},
        {10, {ad2 + "midpoint"}},
        {11, {ad2 + "thirdQuartile"}},
        {12, {ad2 + "complete"}},
    };
    std::size_t seen = 0;
    // Second 0 is checked without moving the clock, because the impression and start go out as the
    // ad begins. The loop runs to 13, one second past the end of the break, to notice a ping sent
    // too late.
    for (int second = 0; second <= 13; ++second) {
        if (second > 0) {
            loop().advance(1);
        }
        auto found = expected.find(second);
        // A second that is not in the table must bring no tracking. The wanted paths are sorted
        // because trackingSince() returns its paths sorted.
        std::vector<std::string> want = found == expected.end() ? std::vector<std::string>{} : found->second;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(trackingSince(seen, want.size()), want) << "at " << second << " s";
        // The break covers seconds 0 to 11. At 12 the content has been resumed, so neither its
        // rate nor its time is held any longer.
        if (second < 12) {
            EXPECT_EQ(content->rate(), 0) << second;
            EXPECT_DOUBLE_EQ(content->currentTime().seconds(), contentBefore) << second;
        }
    }
    // Draining first lets late duplicates arrive before the count. Two ads with an impression, a
    // start, three quartiles and a complete each make 12.
    ASSERT_TRUE(drain());
    EXPECT_EQ(trackingPaths().size(), 12u) << "each event once";

    EXPECT_EQ(host->log, (std::vector<std::string>{"LOADED", "content pause", "STARTED", "FIRST_QUARTILE",
                                                   "MIDPOINT", "THIRD_QUARTILE", "COMPLETE", "STARTED",
                                                   "FIRST_QUARTILE", "MIDPOINT", "THIRD_QUARTILE", "COMPLETE",
                                                   "content resume", "ALL_ADS_COMPLETED"}));
    EXPECT_EQ(content->rate(), 1) << "the content plays on after the break";
    loop().advance(2); // resumed at 12 s into the break, now 15 s
    EXPECT_DOUBLE_EQ(content->currentTime().seconds(), contentBefore + 3);
    // Covers the ad tag request as well as the pings: the user's credentials and cookies must not
    // go to an ad server.
    for (const auto& request : demo().requests()) {
        EXPECT_FALSE(request.header("authorization").has_value()) << request.path;
        EXPECT_FALSE(request.header("cookie").has_value()) << request.path;
    }
}

TEST_F(AdsTest, AnAdIsSkippedOnlyAfterItsOffsetAndPausesHoldItsClock) {
    host->autoStart = true;
    requestAds("https://ads.orvo.example/ads/vast/one-linear");
    ASSERT_TRUE(waitForManager());
    loop().runUntil([&] { return !host->log.empty(); }, support::kWaitTimeoutSeconds);
    std::size_t seen = 0;
    // Consumes the two opening pings, so that the later calls return only what follows them.
    trackingSince(seen, 2); // impression, start

    loop().advance(1);
    host->manager->pause();
    EXPECT_FALSE(host->manager->adPlaybackInfo().isPlaying);
    loop().advance(30); // nothing happens while paused
    host->manager->resume();
    // One second was played before the pause, and the 30 s spent paused add nothing to it.
    EXPECT_DOUBLE_EQ(host->manager->adPlaybackInfo().currentMediaTime, 1);
    // The returned paths are sorted and so do not prove which ping came first; the log at the end
    // of the test shows PAUSE before RESUME.
    EXPECT_EQ(trackingSince(seen, 2),
              (std::vector<std::string>{"/ads/track/preroll-1/pause", "/ads/track/preroll-1/resume"}));

    loop().advance(2); // 3 s in: first quartile passed at 2 s
    // This ad can be skipped from 5 s on. At 3 s the call has no effect and the ad stays current.
    host->manager->skip();
    EXPECT_EQ(host->manager->currentAd()->adId, "preroll-1") << "not before 5 s";
    // 3 s and 2.5 s make 5.5 s: past the midpoint at 4 s and the skip offset, but short of the
    // third quartile at 6 s. That is why exactly three pings are expected.
    loop().advance(2.5); // 5.5 s in
    host->manager->skip();
    EXPECT_EQ(trackingSince(seen, 3),
              (std::vector<std::string>{"/ads/track/preroll-1/firstQuartile", "/ads/track/preroll-1/midpoint",
                                        "/ads/track/preroll-1/skip"}));
    // A skipped ad ends with SKIPPED and gets no COMPLETE, yet the content is resumed and the
    // break is closed as after a full play.
    EXPECT_EQ(host->log, (std::vector<std::string>{"LOADED", "content pause", "STARTED", "PAUSE", "RESUME",
                                                   "FIRST_QUARTILE", "MIDPOINT", "SKIPPED", "content resume",
                                                   "ALL_ADS_COMPLETED"}));
    EXPECT_EQ(content->rate(), 1);
}

TEST_F(AdsTest, APlayingAdReportsItsProgressAndItsEndOnce) {
    requestAds("https://ads.orvo.example/ads/vast/one-linear");
    ASSERT_TRUE(waitForManager());
    loop().runUntil([&] { return !host->log.empty(); }, support::kWaitTimeoutSeconds);
    using Reports = std::vector<std::pair<double, double>>;
    loop().advance(1);
    // Reports come every 0.25 s of ad time, so the first second gives four of them, each with the
    // ad's length of 8 s.
    EXPECT_EQ(host->progress, (Reports{{0.25, 8}, {0.5, 8}, {0.75, 8}, {1, 8}}));

    host->manager->pause();
    loop().advance(5);
    EXPECT_EQ(host->progress.size(), 4u) << "a paused ad does not move";
    host->manager->resume();
    loop().advance(6.9); // 7.9 s into the ad
    // 7.9 s hold 31 whole steps of 0.25 s, the last one at 7.75 s.
    ASSERT_EQ(host->progress.size(), 31u);
    EXPECT_EQ(host->progress.back(), (std::pair<double, double>{7.75, 8}));

    // At 8 s the 32nd step and the end of the ad fall together, and they must give one report, not
    // two.
    loop().advance(0.1);
    EXPECT_EQ(host->progress.size(), 32u);
    EXPECT_EQ(host->progress.back(), (std::pair<double, double>{8, 8})) << "the end, once";
    EXPECT_EQ(host->log.back(), "ALL_ADS_COMPLETED");
    loop().advance(2);
    EXPECT_EQ(host->progress.size(), 32u) << "nothing after the break";
}

TEST_F(AdsTest, TheScreenDescribesThePlayerAndTheRunningAdBreak) {
    auto playerView = std::make_shared<platform::UIView>(platform::CGRect{{0, 0}, {320, 180}});
    // The description is read from the layer tree, so the player has to be attached as a layer and
    // the ad view as a subview of the same root.
    playerView->layer()->addSublayer(std::make_shared<platform::AVPlayerLayer>(content));
    auto adView = std::make_shared<platform::UIView>(platform::CGRect{{0, 0}, {320, 180}});
    playerView->addSubview(adView);
    requestAds("https://ads.orvo.example/ads/vast/two-linear",
               std::make_shared<platform::IMAAdDisplayContainer>(
                   adView, std::weak_ptr<platform::UIViewController>()));
    ASSERT_TRUE(waitForManager());
    loop().runUntil([&] { return !host->log.empty(); }, support::kWaitTimeoutSeconds);
    loop().advance(3);
    // The content was never started in this test, so it stands at 0.0 s. Pausing the ad at 3 s
    // must show in the ad break's line.
    host->manager->pause();
    EXPECT_EQ(platform::describeMediaLayers(*playerView->layer()),
              "player https://stream.orvo.example/media/file/2000/60/show.mp4 readyToPlay 0.0/60.0 s rate 0 "
              "paused\n"
              "ad break: ad 1 of 2 \"Orvo Plus Premium\" 3.0/8.0 s paused\n");
    host->manager->resume();
    // 3 s and 10 s make 13 s, one more than the 12 s break. The content has therefore played 1.0
    // s, and the ad break's line is gone.
    loop().advance(10);
    EXPECT_EQ(platform::describeMediaLayers(*playerView->layer()),
              "player https://stream.orvo.example/media/file/2000/60/show.mp4 readyToPlay 1.0/60.0 s rate 1 "
              "playing\n");
}

TEST_F(AdsTest, DiscardingOrDestroyingEndsTheBreak) {
    requestAds("https://ads.orvo.example/ads/vast/two-linear");
    ASSERT_TRUE(waitForManager());
    loop().runUntil([&] { return !host->log.empty(); }, support::kWaitTimeoutSeconds);
    loop().advance(3);
    // Called 3 s into the first of two ads. The content must be resumed before the call returns,
    // as the clock is not moved before the checks.
    host->manager->discardAdBreak();
    EXPECT_EQ(host->log.back(), "content resume");
    EXPECT_EQ(content->rate(), 1);
    const std::size_t events = host->log.size();
    // 20 s would cover the rest of both ads, so an unchanged log shows that the second ad was
    // dropped as well.
    loop().advance(20);
    EXPECT_EQ(host->log.size(), events) << "no more ads";
    host->manager->destroy();
    EXPECT_TRUE(host->manager->isDestroyed());
}

TEST_F(AdsTest, AnswersWithoutAdsGiveTheLoadingErrorAndTheContentPlays) {
    demo().addRoute("GET", "/ads/vast/bad-tracking", [](const demo_service::RecordedRequest&) {
        return demo_service::Response::text("", 200);
    });
    struct Case {
        std::string tag;
        platform::IMAErrorCode code;
        std::string message;
    };
    // The first four tags fail through the server's answer, the last two through the address
    // itself. The endless answer has to be given up at a size limit, or the load would not finish.
    const Case cases[] = {
        {"https://ads.orvo.example/ads/vast/empty", platform::IMAErrorCode::VAST_EMPTY_RESPONSE,
         "The VAST answer has no ads."},
        {"https://ads.orvo.example/ads/vast/broken", platform::IMAErrorCode::VAST_MALFORMED_RESPONSE,
         "The VAST answer is malformed: the answer is not XML (Start-end tags mismatch)."},
        {"https://ads.orvo.example/ads/vast/server-error", platform::IMAErrorCode::FAILED_TO_REQUEST_ADS,
         "The ad server answered with status 500."},
        {"https://ads.orvo.example/endless/tag.xml", platform::IMAErrorCode::VAST_MALFORMED_RESPONSE,
         "The VAST answer is malformed: the answer is too large."},
        {"javascript:alert(1)", platform::IMAErrorCode::INVALID_ARGUMENTS,
         "The ad tag address is not a valid http(s) address."},
        {"&aid=device", platform::IMAErrorCode::INVALID_ARGUMENTS,
         "The ad tag address is not a valid http(s) address."},
    };
    for (const Case& c : cases) {
        // The old error would end the next wait at once, and the content left playing by the
        // previous case would satisfy the rate check without the new failure doing anything.
        host->loadingError.reset();
        content->pause();
        requestAds(c.tag);
        ASSERT_TRUE(waitForManager()) << c.tag;
        ASSERT_TRUE(host->loadingError.has_value()) << c.tag;
        EXPECT_EQ(host->loadingError->code, c.code) << c.tag;
        EXPECT_EQ(host->loadingError->message, c.message) << c.tag;
        EXPECT_EQ(content->rate(), 1) << c.tag;
        // No case may produce a manager, so the pointer stays null through the whole loop.
        EXPECT_EQ(host->manager, nullptr);
    }
    // The empty answer's own error address heard why.
    ASSERT_TRUE(runUntilRequests(5));
    const auto paths = trackingPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/ads/track/empty/error?code=303"), 1);
}

// Compares the path alone, so a query on the request does not matter. It searches the whole log of
// the test, which suits checks that a break has not been asked for yet.
bool asked(demo_service::DemoService& service, const std::string& path) {
    const auto requests = service.requests();
    return std::any_of(requests.begin(), requests.end(),
                       [&](const demo_service::RecordedRequest& request) { return request.path == path; });
}

// A VMAP schedule: each break's VAST is asked for when the break is due and holds the content
// while it plays: the pre-roll at the start, the mid-roll at 0:30 of the content, the post-roll
// once the content has ended; ALL_ADS_COMPLETED follows the last.
TEST_F(AdsTest, AScheduleAsksForEachBreakWhenItIsDue) {
    content->play();
    requestAds("https://ads.orvo.example/ads/vmap/three-breaks");
    ASSERT_TRUE(waitForManager());
    ASSERT_TRUE(host->manager);
    ASSERT_EQ(host->manager->breaks().size(), 3u);
    // The manager exists before the pre-roll's own VAST has been fetched, so the test waits for a
    // current ad and not only for the manager.
    ASSERT_TRUE(loop().runUntil([&] { return host->manager->currentAd().has_value(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(host->manager->currentAd()->adId, "preroll-1");
    EXPECT_EQ(content->rate(), 0);
    EXPECT_FALSE(asked(demo(), "/ads/vast/midroll"));
    loop().advance(8);
    EXPECT_EQ(content->rate(), 1);
    // The content may be a little past 0 here, so the next step is worked out from its real
    // position to land on 29.5 s.
    const double resumedAt = content->currentTime().seconds();

    loop().advance(29.5 - resumedAt);
    EXPECT_FALSE(asked(demo(), "/ads/vast/midroll")) << "not before its time";
    // Brings the content to 30 s, where the mid-roll falls due. Its VAST is only asked for now,
    // and the content may move on slightly meanwhile, hence the tolerance of 0.25 s below.
    loop().advance(0.5);
    ASSERT_TRUE(loop().runUntil([&] { return host->manager->currentAd().has_value(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(host->manager->currentAd()->adId, "midroll-1");
    EXPECT_EQ(content->rate(), 0);
    EXPECT_NEAR(content->currentTime().seconds(), 30, 0.25);
    loop().advance(6);
    EXPECT_EQ(content->rate(), 1);
    EXPECT_FALSE(asked(demo(), "/ads/vast/postroll"));

    // The content is not played to its end at 60 s; this call alone tells the loader that it is
    // over and makes the post-roll due.
    loader.contentComplete();
    ASSERT_TRUE(loop().runUntil([&] { return host->manager->currentAd().has_value(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(host->manager->currentAd()->adId, "postroll-1");
    loop().advance(5);
    const std::vector<std::string> oneAd{"content pause",  "STARTED",  "FIRST_QUARTILE", "MIDPOINT",
                                         "THIRD_QUARTILE", "COMPLETE", "content resume"};
    // LOADED comes once for the whole schedule and ALL_ADS_COMPLETED once after the last break,
    // while each of the three breaks repeats the same seven entries.
    std::vector<std::string> expected{"LOADED"};
    for (int adBreak = 0; adBreak < 3; ++adBreak) {
        expected.insert(expected.end(), oneAd.begin(), oneAd.end());
    }
    expected.push_back("ALL_ADS_COMPLETED");
    EXPECT_EQ(host->log, expected);
}

// A break whose ads cannot be had is told as AD_BREAK_FETCH_ERROR and the content goes on; without
// a pre-roll the content is asked to play at the start.
TEST_F(AdsTest, ABreakThatCannotBeFetchedLeavesTheContentPlaying) {
    // Two breaks, one at 2 s and one at the end, whose tags give a server error and an answer
    // without ads. Both kinds of failure must end in the same event.
    demo().addRoute("GET", "/ads/vmap/broken-breaks", [](const demo_service::RecordedRequest&) {
        return demo_service::Response::text(
            R"(<vmap:VMAP xmlns:vmap="http://www.iab.net/videosuite/vmap" version="1.0">)"
            R"(<vmap:AdBreak timeOffset="00:00:02" breakType="linear"><vmap:AdSource><vmap:AdTagURI>)"
            R"(https://ads.orvo.example/ads/vast/server-error</vmap:AdTagURI></vmap:AdSource></vmap:AdBreak>)"
            R"(<vmap:AdBreak timeOffset="end" breakType="linear"><vmap:AdSource><vmap:AdTagURI>)"
            R"(https://ads.orvo.example/ads/vast/empty</vmap:AdTagURI></vmap:AdSource></vmap:AdBreak>)"
            R"(</vmap:VMAP>)",
            200, "application/xml");
    });
    // Starts from a paused player, so that a rate of 1 can only come from the manager's request to
    // play.
    content->pause();
    requestAds("https://ads.orvo.example/ads/vmap/broken-breaks");
    ASSERT_TRUE(waitForManager());
    ASSERT_TRUE(host->manager);
    ASSERT_TRUE(loop().runUntil([&] { return host->log.size() >= 2; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(host->log, (std::vector<std::string>{"LOADED", "content resume"}));
    EXPECT_EQ(content->rate(), 1);
    // Takes the content past the break at 2 s. The failed fetch must not pause it, so no "content
    // pause" appears in the log.
    loop().advance(2.5);
    ASSERT_TRUE(loop().runUntil([&] { return host->log.size() >= 3; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(host->log.back(), "AD_BREAK_FETCH_ERROR");
    EXPECT_EQ(content->rate(), 1);
    loader.contentComplete();
    // Waits for two more entries: the failed break at the end and then ALL_ADS_COMPLETED, which
    // still has to come when no ad was played.
    ASSERT_TRUE(loop().runUntil([&] { return host->log.size() >= 5; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(host->log, (std::vector<std::string>{"LOADED", "content resume", "AD_BREAK_FETCH_ERROR",
                                                   "AD_BREAK_FETCH_ERROR", "ALL_ADS_COMPLETED"}));
}

TEST_F(AdsTest, OnlyWebAddressesAreTracked) {
    // Each event has one address that is not http(s) and one that is. The bad one comes first, so
    // the test also shows that it does not stop the next from being sent.
    demo().addRoute("GET", "/ads/vast/odd-addresses", [](const demo_service::RecordedRequest&) {
        return demo_service::Response::text(
            "<VAST version=\"3.0\"><Ad id=\"odd\"><InLine>"
            "<Impression>file:///etc/passwd</Impression>"
            "<Impression>https://ads.orvo.example/ads/track/odd/impression</Impression>"
            "<Creatives><Creative><Linear><Duration>00:00:04</Duration><TrackingEvents>"
            "<Tracking event=\"start\">ftp://ads.orvo.example/start</Tracking>"
            "<Tracking event=\"start\">https://ads.orvo.example/ads/track/odd/start</Tracking>"
            "</TrackingEvents><MediaFiles><MediaFile delivery=\"progressive\" type=\"video/mp4\">"
            "https://stream.orvo.example/media/file/100/4/odd.mp4</MediaFile></MediaFiles>"
            "</Linear></Creative></Creatives></InLine></Ad></VAST>",
            200, "application/xml");
    });
    requestAds("https://ads.orvo.example/ads/vast/odd-addresses");
    ASSERT_TRUE(waitForManager());
    loop().runUntil([&] { return !host->log.empty(); }, support::kWaitTimeoutSeconds);
    std::size_t seen = 0;
    EXPECT_EQ(trackingSince(seen, 2),
              (std::vector<std::string>{"/ads/track/odd/impression", "/ads/track/odd/start"}));
    // trackingSince() sees only paths under /ads/track/, so a request for the other addresses has
    // to be looked for separately.
    EXPECT_EQ(demo().unexpectedRequests().size(), 0u);
}

TEST_F(AdsTest, AnAdWithoutPlayableMediaIsAnErrorAndTheBreakGoesOn) {
    // The ad has a duration but an empty MediaFiles element, so it loads without a loading error
    // and fails only when its turn to play comes.
    demo().addRoute("GET", "/ads/vast/no-media", [](const demo_service::RecordedRequest&) {
        return demo_service::Response::text(
            "<VAST version=\"3.0\"><Ad id=\"none\" sequence=\"1\"><InLine>"
            "<Error>https://ads.orvo.example/ads/track/none/error?code=[ERRORCODE]</Error>"
            "<Creatives><Creative><Linear><Duration>00:00:04</Duration><MediaFiles/></Linear></Creative>"
            "</Creatives></InLine></Ad></VAST>",
            200, "application/xml");
    });
    requestAds("https://ads.orvo.example/ads/vast/no-media");
    ASSERT_TRUE(waitForManager());
    loop().runUntil([&] { return !host->log.empty(); }, support::kWaitTimeoutSeconds);
    // The clock is never advanced here: an ad that cannot play takes no time, and the break closes
    // right after its error.
    EXPECT_EQ(host->log, (std::vector<std::string>{"LOADED", "content pause",
                                                   "error: The ad \"none\" has no media file it can play.",
                                                   "content resume", "ALL_ADS_COMPLETED"}));
    std::size_t seen = 0;
    // The [ERRORCODE] placeholder in the ad's error address must be replaced, here by 403, before
    // the ping is sent.
    EXPECT_EQ(trackingSince(seen, 1), std::vector<std::string>{"/ads/track/none/error?code=403"});
    EXPECT_EQ(content->rate(), 1);
}

} // namespace
