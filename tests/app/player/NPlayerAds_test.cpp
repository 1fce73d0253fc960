#include "NPlayerFixture.hpp"

#include "platform/media/IMAWebOpenerViewController.hpp"
#include "platform/services/VideoQualityService.hpp"
#include "platform/uikit/UIImage.hpp"
#include "support/WaitTimeout.hpp"

#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// The demo ad server's schedule: a pre-roll (8 s, skippable from 5 s, with a click-through), a
// mid-roll at 0:30 (6 s) and a post-roll (5 s), each break's VAST behind its own tag.
const std::string kThreeBreaks = "https://ads.orvo.example/ads/vmap/three-breaks?site=orvo";

class NPlayerAdsTest : public NPlayerFixture {
protected:
    void SetUp() override {
        NPlayerFixture::SetUp();
        platform::VideoQualityService::shared().clearCalls();
    }

    // Plays an on-demand link of 120 s with the schedule as its ad tag and waits for the pre-roll.
    void playWithSchedule(NPlayerType type = NPlayerType::vod) {
        show();
        auto link = streamLink(vodStream(20));
        link.data->vmap = kThreeBreaks;
        player->playLink(link, type, std::string());
        ASSERT_TRUE(advanceUntil([&] { return playingAd() == "preroll-1"; }, 2));
    }

    std::string playingAd() const {
        if (!player->adsManager()) {
            return {};
        }
        const auto ad = player->adsManager()->currentAd();
        return ad ? ad->adId : std::string();
    }

    // Moves the clock on a quarter second at a time, letting every answer land between steps,
    // until `done` holds; false when `seconds` of clock were not enough.
    bool advanceUntil(const std::function<bool()>& done, double seconds) {
        for (double passed = 0; passed <= seconds; passed += 0.25) {
            if (done()) {
                return true;
            }
            loop().advance(0.25);
            drain();
        }
        return done();
    }

    bool asked(const std::string& path) {
        for (const auto& request : demo().requests()) {
            if (request.path == path) {
                return true;
            }
        }
        return false;
    }

    static platform::UITapGestureRecognizer& tapOf(const platform::UIView& layer) {
        return dynamic_cast<platform::UITapGestureRecognizer&>(*layer.gestureRecognizers().front());
    }

    bool contentPlays() const { return player->videoPlayer()->rate() > 0; }

    std::vector<std::string> adBreakReports() const {
        std::vector<std::string> reports;
        for (const auto& call : platform::VideoQualityService::shared().calls()) {
            if (call.method.rfind("reportAdBreak", 0) == 0) {
                reports.push_back(call.method);
            }
        }
        return reports;
    }
};

// Each break of the schedule is asked for when it is due and holds the content while it plays:
// the pre-roll before the first frame, the mid-roll at 0:30, the post-roll after the end; each is
// reported to the video-quality service as a break that starts and ends.
TEST_F(NPlayerAdsTest, TheScheduleBreaksPlayAtTheirTimesAndEachIsReported) {
    playWithSchedule();
    EXPECT_FALSE(contentPlays());
    EXPECT_FALSE(player->outlets().adsRollPlayerView->isHidden());
    EXPECT_FALSE(player->adControls().outlets().adsTapGestureListenerView->isHidden());
    EXPECT_TRUE(player->adControls().outlets().adsPlayButton->isHidden());
    EXPECT_FALSE(asked("/ads/vast/midroll"));
    EXPECT_FALSE(asked("/ads/vast/postroll"));
    EXPECT_EQ(adBreakReports(), std::vector<std::string>{"reportAdBreakStarted"});

    ASSERT_TRUE(advanceUntil([&] { return contentPlays(); }, 9));
    EXPECT_TRUE(player->outlets().adsRollPlayerView->isHidden());
    EXPECT_TRUE(player->adControls().outlets().adsTapGestureListenerView->isHidden());
    EXPECT_EQ(adBreakReports(), (std::vector<std::string>{"reportAdBreakStarted", "reportAdBreakEnded"}));

    // The content is watched from 0:25; the mid-roll comes at 0:30, not before.
    player->videoPlayer()->seek(platform::CMTime::make(25, 1));
    ASSERT_TRUE(loop().runUntil([&] { return seconds() == 25; }, support::kWaitTimeoutSeconds));
    ASSERT_TRUE(advanceUntil([&] { return seconds() >= 29.5; }, 6));
    EXPECT_FALSE(asked("/ads/vast/midroll"));
    ASSERT_TRUE(advanceUntil([&] { return playingAd() == "midroll-1"; }, 2));
    EXPECT_GE(seconds(), 30);
    EXPECT_FALSE(contentPlays());
    EXPECT_FALSE(player->outlets().adsRollPlayerView->isHidden());
    ASSERT_TRUE(advanceUntil([&] { return contentPlays(); }, 7));
    EXPECT_TRUE(player->outlets().adsRollPlayerView->isHidden());
    EXPECT_FALSE(asked("/ads/vast/postroll"));

    // The end of the content brings the post-roll; after it every ad is done.
    player->videoPlayer()->simulatePlayToEnd();
    ASSERT_TRUE(advanceUntil([&] { return playingAd() == "postroll-1"; }, 2));
    EXPECT_FALSE(player->outlets().adsRollPlayerView->isHidden());
    ASSERT_TRUE(advanceUntil([&] { return playingAd().empty(); }, 6));
    EXPECT_TRUE(player->outlets().adsRollPlayerView->isHidden());
    EXPECT_EQ(adBreakReports(),
              (std::vector<std::string>{"reportAdBreakStarted", "reportAdBreakEnded", "reportAdBreakStarted",
                                        "reportAdBreakEnded", "reportAdBreakStarted", "reportAdBreakEnded"}));
}

// A tap on the ad shows its play button and, but for live channels and catch-up, its back button;
// 3 seconds later both hide again. The play button pauses and resumes the ad.
TEST_F(NPlayerAdsTest, ATapShowsTheAdButtonsForThreeSeconds) {
    const struct {
        NPlayerType kind;
        bool back;
    } cases[] = {{NPlayerType::vod, true},
                 {NPlayerType::catchup, false},
                 {NPlayerType::liveTv, false},
                 {NPlayerType::liveEvent, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.kind)));
        playWithSchedule(c.kind);
        tapOf(*player->adControls().outlets().adsTapGestureListenerView).simulateTap({20, 20});
        EXPECT_FALSE(player->adControls().outlets().adsPlayButton->isHidden());
        EXPECT_EQ(player->adControls().outlets().adsBackButton->isHidden(), !c.back);
        loop().advance(2.9);
        EXPECT_FALSE(player->adControls().outlets().adsPlayButton->isHidden());
        loop().advance(0.2);
        EXPECT_TRUE(player->adControls().outlets().adsPlayButton->isHidden());
        EXPECT_TRUE(player->adControls().outlets().adsBackButton->isHidden());

        // The second layer does the same; a second tap hides them at once.
        tapOf(*player->adControls().outlets().adsTapGestureListener2View).simulateTap({20, 20});
        EXPECT_FALSE(player->adControls().outlets().adsPlayButton->isHidden());
        tapOf(*player->adControls().outlets().adsTapGestureListener2View).simulateTap({20, 20});
        EXPECT_TRUE(player->adControls().outlets().adsPlayButton->isHidden());

        player->adControls().outlets().adsPlayButton->sendActions(platform::touchUpInside);
        EXPECT_FALSE(player->adsManager()->adPlaybackInfo().isPlaying);
        EXPECT_EQ(player->adControls().outlets().adsPlayButton->image(platform::normal)->name(), "ic_play");
        player->adControls().outlets().adsPlayButton->sendActions(platform::touchUpInside);
        EXPECT_TRUE(player->adsManager()->adPlaybackInfo().isPlaying);
        EXPECT_EQ(player->adControls().outlets().adsPlayButton->image(platform::normal)->name(), "ic_pause");
        TearDown();
        SetUp();
    }
    // Without an ads manager the button only shows "play".
    show();
    player->adControls().outlets().adsPlayButton->sendActions(platform::touchUpInside);
    EXPECT_EQ(player->adControls().outlets().adsPlayButton->image(platform::normal)->name(), "ic_play");
}

// Skipping drops the running break: the content plays at once and the later breaks still come.
TEST_F(NPlayerAdsTest, SkippingDropsTheBreakAndTheContentPlays) {
    playWithSchedule();
    loop().advance(1);
    player->skipAds();
    EXPECT_TRUE(playingAd().empty());
    ASSERT_TRUE(advanceUntil([&] { return contentPlays(); }, 1));
    EXPECT_TRUE(player->outlets().adsRollPlayerView->isHidden());
    player->videoPlayer()->seek(platform::CMTime::make(29, 1));
    ASSERT_TRUE(loop().runUntil([&] { return seconds() == 29; }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(advanceUntil([&] { return playingAd() == "midroll-1"; }, 3));
}

// A tap on the ad's own "Learn More" opens its page in the in-app browser over the player with the
// ad paused; closing the browser plays the ad on.
TEST_F(NPlayerAdsTest, TheAdsPageOpensInTheInAppBrowserAndClosingItResumes) {
    playWithSchedule();
    loop().advance(1);
    std::shared_ptr<platform::UIView> learnMore;
    for (const auto& subview : player->outlets().adsRollPlayerView->subviews()) {
        if (subview->accessibilityIdentifier() == "ima.learnMore") {
            learnMore = subview;
        }
    }
    ASSERT_TRUE(learnMore);
    EXPECT_FALSE(learnMore->isHidden());
    // The tap layers leave the ad's corner free.
    const auto corner = learnMore->frame();
    for (const auto& layer : {player->adControls().outlets().adsTapGestureListenerView,
                              player->adControls().outlets().adsTapGestureListener2View}) {
        const auto frame = layer->frame();
        const bool overlaps = frame.origin.x < corner.origin.x + corner.size.width &&
                              corner.origin.x < frame.origin.x + frame.size.width &&
                              frame.origin.y < corner.origin.y + corner.size.height &&
                              corner.origin.y < frame.origin.y + frame.size.height;
        EXPECT_FALSE(overlaps);
    }
    std::dynamic_pointer_cast<platform::UIButton>(learnMore)->sendActions(platform::touchUpInside);
    ASSERT_TRUE(advanceUntil([&] { return player->presentedViewController() != nullptr; }, 1));
    auto opener =
        std::dynamic_pointer_cast<platform::IMAWebOpenerViewController>(player->presentedViewController());
    ASSERT_TRUE(opener);
    EXPECT_EQ(opener->url(), "https://www.orvo.example/promo/preroll-1");
    EXPECT_FALSE(player->adsManager()->adPlaybackInfo().isPlaying);
    loop().advance(10);
    EXPECT_EQ(playingAd(), "preroll-1") << "the ad waits while its page shows";

    opener->loadViewIfNeeded();
    opener->doneButton->sendActions(platform::touchUpInside);
    ASSERT_TRUE(advanceUntil([&] { return player->presentedViewController() == nullptr; }, 1));
    EXPECT_TRUE(player->adsManager()->adPlaybackInfo().isPlaying);
    ASSERT_TRUE(advanceUntil([&] { return contentPlays(); }, 9));
}

} // namespace
} // namespace orvo::testing
