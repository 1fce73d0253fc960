/*
 * Drives a whole player against the demo service and checks where playback starts, what pauses it
 * and what it reports when a session ends. Apart from the address table, each test calls show()
 * first, so the player sits in a window before it gets a link. Links then go in through start() or
 * playLink(), and the loop runs on the virtual clock until a condition holds. Results are read
 * from the player's state, its views, its AVPlayer and the requests the demo service recorded.
 */
#include "NPlayerFixture.hpp"

#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"
#include "Classes/UI/Player/NPlayer/StreamAddress.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json.hpp>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using Status = platform::AVPlayer::TimeControlStatus;

// Unlike the fixture's playUntilPlaying, start() here looks at the item and the rate, not at
// timeControlStatus.
class NPlayerPlaybackTest : public NPlayerFixture {
protected:
    // Plays the link and waits until the item is set and the first seek (if any) has landed.
    bool start(GetLinkModel link, NPlayerType type = NPlayerType::vod) {
        player->playLink(std::move(link), type, std::string());
        return loop().runUntil(
            [&] {
                // A presented alert also ends the wait, so true does not prove that anything
                // plays. The position is not part of the condition; tests that need it wait on
                // seconds() afterwards.
                return (player->videoPlayer()->currentItem() && player->videoPlayer()->rate() > 0) ||
                       player->presentedViewController();
            },
            support::kWaitTimeoutSeconds);
    }

    // Filters everything the demo service has recorded so far, so counts add up over a test
    // instead of starting again with each session.
    std::vector<demo_service::RecordedRequest> historyPosts() {
        std::vector<demo_service::RecordedRequest> posts;
        for (const auto& request : demo().requests()) {
            if (request.path == "/api/v1/history") {
                posts.push_back(request);
            }
        }
        return posts;
    }
};

// A last position below 5 seconds, or none, starts at 5; from 5 upwards it is used as it is. So 3
// gives 5, while 6 stays 6.
TEST_F(NPlayerPlaybackTest, TheFirstStartSeeksToTheWatchPositionOrTo0m05) {
    const struct {
        std::optional<std::int64_t> lastDuration;
        double startsAt;
    } cases[] = {{120, 120}, {3, 5}, {std::nullopt, 5}, {5, 5}, {6, 6}};
    show();
    for (const auto& c : cases) {
        // -1 in the trace marks the case without a last position.
        SCOPED_TRACE(c.lastDuration.value_or(-1));
        ASSERT_TRUE(start(streamLink(vodStream(), c.lastDuration)));
        EXPECT_TRUE(player->state().resumeSeeked);
        EXPECT_TRUE(loop().runUntil([&] { return seconds() == c.startsAt; }, support::kWaitTimeoutSeconds))
            << seconds();
        EXPECT_EQ(player->controls().outlets().btnPlay->image(platform::normal)->name(), "ic_pause");
    }
}

TEST_F(NPlayerPlaybackTest, ResumingTheSameItemDoesNotSeekAgain) {
    show();
    ASSERT_TRUE(start(streamLink(vodStream(), 120)));
    ASSERT_TRUE(loop().runUntil([&] { return seconds() == 120; }, support::kWaitTimeoutSeconds));
    player->playPlayer(); // pause
    player->videoPlayer()->seek(platform::CMTime::make(30, 1));
    ASSERT_TRUE(loop().runUntil([&] { return seconds() == 30; }, support::kWaitTimeoutSeconds));

    // The link still carries 120, so a repeated seek would move the position away from 30.
    // Draining first gives such a seek the chance to land before the check.
    player->startPlayback();
    drain();

    EXPECT_EQ(seconds(), 30);
    EXPECT_EQ(player->videoPlayer()->rate(), 1);
}

TEST_F(NPlayerPlaybackTest, LiveKindsNeverSeek) {
    show(NPlayerType::liveTv);
    for (const auto type : {NPlayerType::liveTv, NPlayerType::liveEvent}) {
        // The link carries a last position of 120, so it is the live kind that prevents the seek,
        // not a missing value.
        ASSERT_TRUE(start(streamLink(kLiveStream, 120), type));
        EXPECT_FALSE(player->state().resumeSeeked);
        EXPECT_FALSE(player->controls().isTimeForwardEnabled());
        EXPECT_TRUE(player->controls().outlets().progressSlider->isHidden());
    }
}

TEST_F(NPlayerPlaybackTest, AZeroLengthAssetRaisesTheAlertAndKeepsTheLink) {
    show();
    // Here start() returns true because of the alert, as no item is set.
    ASSERT_TRUE(start(streamLink(kZeroLengthFile)));

    auto alert = std::dynamic_pointer_cast<platform::UIAlertController>(player->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Cannot load the video");
    EXPECT_EQ(alert->message(), "Please try again later, we are working to fix the problem");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "OK");
    EXPECT_EQ(player->videoPlayer()->currentItem(), nullptr);
    ASSERT_TRUE(player->state().link);
    EXPECT_EQ(player->state().link->data->url, kZeroLengthFile);
}

// Existing escapes such as %2F pass unchanged, while a space becomes %20 and a quote %22. The
// percent sign in "100%/x" is not followed by two hex digits, so it is escaped itself, to %25. The
// file and javascript schemes yield no address.
TEST_F(NPlayerPlaybackTest, OnlyWebAddressesPlayAndTheirEscapesAreKept) {
    const struct {
        const char* text;
        std::optional<std::string> address;
    } cases[] = {
        {"https://cdn.example/a%2Fb/index.m3u8", "https://cdn.example/a%2Fb/index.m3u8"},
        {"http://cdn.example/a b.m3u8?x=\"1\"", "http://cdn.example/a%20b.m3u8?x=%221%22"},
        {"https://cdn.example/100%/x", "https://cdn.example/100%25/x"},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto url = streamURL(c.text);
        EXPECT_EQ(url ? std::optional<std::string>(url->absoluteString()) : std::nullopt, c.address)
            << c.text;
    }
}

TEST_F(NPlayerPlaybackTest, EndingTheSessionPostsTheWatchPositionOnlyWithIdAndType) {
    show();
    ASSERT_TRUE(start(streamLink(vodStream(), 65)));
    ASSERT_TRUE(loop().runUntil([&] { return seconds() == 65; }, support::kWaitTimeoutSeconds));
    player->endPlaybackSession();
    ASSERT_TRUE(loop().runUntil([&] { return historyPosts().size() == 1; }, support::kWaitTimeoutSeconds));
    // Comparing parsed JSON keeps the check independent of key order and spacing.
    EXPECT_EQ(boost::json::parse(historyPosts()[0].body),
              boost::json::parse(R"({"id":42,"type":"episode","last_duration":65})"));
    EXPECT_EQ(player->videoPlayer()->currentItem(), nullptr);
    EXPECT_FALSE(player->state().link);
    EXPECT_FALSE(player->state().resumeSeeked);

    // The first link lacks the id, the second the content type; either gap alone must suppress the
    // post.
    for (const auto& link :
         {streamLink(vodStream(), 65, std::nullopt), streamLink(vodStream(), 65, 42, std::nullopt)}) {
        ASSERT_TRUE(start(link));
        player->endPlaybackSession();
    }
    // Lets a wrongly sent post reach the service before counting; the one expected is from the
    // first session.
    drain();
    EXPECT_EQ(historyPosts().size(), 1u);
}

TEST_F(NPlayerPlaybackTest, ScreenCaptureHidesAndPausesTheVideoUntilItStops) {
    show();
    ASSERT_TRUE(start(streamLink(vodStream())));

    // The checks follow without running the loop, so the player has to react within setCaptured
    // itself.
    platform::UIScreen::main().setCaptured(true);
    EXPECT_TRUE(player->outlets().playerView->isHidden());
    EXPECT_EQ(player->videoPlayer()->rate(), 0);

    platform::UIScreen::main().setCaptured(false);
    EXPECT_FALSE(player->outlets().playerView->isHidden());
    EXPECT_EQ(player->videoPlayer()->rate(), 1);
}

TEST_F(NPlayerPlaybackTest, APreRollPausesTheContentUntilTheBreakEnds) {
    show();
    auto link = streamLink(vodStream());
    link.data->vmap = "https://ads.orvo.example/ads/vast/one-linear?c=1%26x=2";
    player->playLink(link, NPlayerType::vod, std::string());
    ASSERT_TRUE(
        loop().runUntil([&] { return player->adsManager() != nullptr; }, support::kWaitTimeoutSeconds));
    // The manager can exist before an ad is current, so the two are awaited in turn.
    ASSERT_TRUE(loop().runUntil([&] { return player->adsManager()->currentAd().has_value(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(player->videoPlayer()->rate(), 0);
    EXPECT_FALSE(player->outlets().adsRollPlayerView->isHidden());
    std::vector<std::string> asked;
    for (const auto& request : demo().requests()) {
        if (request.path == "/ads/vast/one-linear") {
            // The tag without its "%26", then the advertising identifier the ad server is asked with.
            asked.push_back(request.query);
        }
    }
    // Comparing the whole list also proves that the tag was requested exactly once.
    EXPECT_EQ(asked, std::vector<std::string>{"c=1x=2&aid=" +
                                              platform::percentEncodeQueryValue(deviceIdentifier())});

    // Moves the virtual clock past the ad; the content's rate then rises without any call from the
    // test.
    loop().advance(9);
    ASSERT_TRUE(
        loop().runUntil([&] { return player->videoPlayer()->rate() > 0; }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(player->outlets().adsRollPlayerView->isHidden());
}

} // namespace
} // namespace orvo::testing
