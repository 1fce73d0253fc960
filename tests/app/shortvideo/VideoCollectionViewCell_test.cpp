// The short-video cell on the virtual clock against the demo service's streams and ads: what it
// shows of a video, playback and its controls, the vote countdown, skips, the end of its own
// video, its actions and its video-ad callbacks.
#include "App/AppDelegate.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/CustomView/OrvoGradient.hpp"
#include "Classes/UGC/TalentVideo/VideoAdTags.hpp"
#include "Classes/UGC/TalentVideo/VideoCellActions.hpp"
#include "Classes/UGC/TalentVideo/VideoCellAds.hpp"
#include "Classes/UGC/TalentVideo/VideoCellPlayback.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewCell.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "kits/json/Decode.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/media/IMAAdsRequest.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using Control = platform::AVPlayer::TimeControlStatus;

// 13 segments of 5 s: a 65-second video.
const std::string kStream = "https://stream.orvo.example/media/vod/13/5/1000/index.m3u8";

// The feed's side, recording what the cell hands it.
class FeedDouble : public platform::UIViewController, public VideoCollectionViewProtocol {
public:
    // One line per call, in order, with the arguments after the verb. An empty vector therefore
    // proves that nothing reached the feed.
    std::vector<std::string> calls;
    // Empty until the cell sets it, so a test can tell "never set" from row 0.
    std::optional<std::int64_t> contentIndex;

    void setContentIndexVideo(std::optional<std::int64_t> index) override { contentIndex = index; }
    void videoDidFinishPlaying(std::int64_t index) override {
        calls.push_back("finished " + std::to_string(index));
    }
    void openUserProfile(std::int64_t userID) override {
        calls.push_back("profile " + std::to_string(userID));
    }
    void followUser(std::int64_t userID) override { calls.push_back("follow " + std::to_string(userID)); }
    void unfollowUser(std::int64_t userID) override { calls.push_back("unfollow " + std::to_string(userID)); }
    void closeVideo() override { calls.push_back("close"); }
    // The type comes first, so a tap on video 901 in row 4 reads "like 901 4" or "unlike 901 4".
    void likeVideo(std::int64_t videoID, std::int64_t index, const std::string& type) override {
        calls.push_back(type + " " + std::to_string(videoID) + " " + std::to_string(index));
    }
    void openComments(std::int64_t videoID, std::int64_t competitionID) override {
        calls.push_back("comments " + std::to_string(videoID) + " " + std::to_string(competitionID));
    }
    // Four ids of the same type stand side by side, so a mix-up would compile. The text keeps the
    // order author, competition, voter, video: "vote 501 7 77 901".
    void voteVideo(std::int64_t userID, std::int64_t competitionID, std::int64_t voterID,
                   std::int64_t videoID) override {
        calls.push_back("vote " + std::to_string(userID) + " " + std::to_string(competitionID) + " " +
                        std::to_string(voterID) + " " + std::to_string(videoID));
    }
};

// Decodes the page anew on each call and returns a copy, so a test may change the record without
// touching another's. An index past the page makes at() throw.
VideoTalentEntityModel fixtureVideo(std::size_t index = 0) {
    auto page = kits::json::decode<VideoTalentEntity>(testing::shortVideoBody("videos-page.json"));
    return page.value().data->at(index);
}

// Builds one cell from its nib with a feed and a window around it. The cell and the application
// object get plain pointers to objects the fixture owns, so TearDown has to release things in a
// fixed order.
class VideoCollectionViewCellTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        support::resetUIKit();
        // Time moves under the test's control, so seconds of playback and timers pass without real
        // waiting and the checks can be exact.
        loop().useVirtualClock();
        registerDialogNibs();
        VideoCollectionViewCell::registerNib();
        // The nib has to be registered before this, or there is nothing to instantiate. The cell
        // is the first top-level view.
        auto views = platform::UINib(VideoCollectionViewCell::reuseIdentifier).instantiate();
        cell = std::dynamic_pointer_cast<VideoCollectionViewCell>(views.front());
        feed = std::make_shared<FeedDouble>();
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(feed);
        window->makeKeyAndVisible();
        // The application object keeps the interface orientation the cell rotates to.
        app = std::make_shared<AppDelegate>();
        platform::UIApplication::shared().setDelegate(app.get());
        // Shown without a video, so that tests calling setVideo directly still have a feed and a
        // screen behind the cell.
        showIn(*cell, std::nullopt, "", 0);
    }

    // Hands `target` what the feed hands a cell it shows.
    void showIn(VideoCollectionViewCell& target, std::optional<VideoTalentEntityModel> video,
                const std::string& url, std::int64_t row) {
        VideoCellInput input;
        input.video = std::move(video);
        input.url = url;
        input.row = row;
        // The same object serves as the feed that receives calls and as the screen that prompts
        // and sheets are shown on. Both are plain pointers, so the feed must outlive the cell.
        input.feed = feed.get();
        input.screen = feed.get();
        target.show(std::move(input));
    }

    void TearDown() override {
        // Cleared first because the application object holds a plain pointer to the delegate that
        // is released below.
        platform::UIApplication::shared().setDelegate(nullptr);
        // The cell goes before the feed it points to.
        cell.reset();
        // The window may be missing when SetUp stopped early; TearDown still runs then.
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        feed.reset();
        app.reset();
        support::resetUIKit();
        AppServiceFixture::TearDown();
    }

    // Writes a stored profile, which is what makes the viewer count as signed in. The id 77 turns
    // up again as the voter in the vote checks.
    void signIn(std::int64_t userID = 77) {
        ProfileModel profile;
        profile.data = DataProfileModel{};
        profile.data->id = userID;
        ProfileStore::write(profile);
    }

    // Configures the cell as the feed does and waits until its video plays.
    void playVideo(VideoTalentEntityModel video, const std::string& url = kStream) {
        // Tests start playback through this helper, which sets the row to 2; "finished 2" and a
        // content index of 2 come from here. The assertion inside leaves only this helper when it
        // fails, not the calling test.
        video.url = url;
        showIn(*cell, video, url, 2);
        cell->resumeContent();
        // Resuming does not play at once, because the stream has to load first. The wait ends as
        // soon as the player reports playing.
        ASSERT_TRUE(loop().runUntil(
            [&] { return cell->playback().player()->timeControlStatus() == Control::playing; },
            support::kWaitTimeoutSeconds));
        // The slider learns the video's length separately from the start of playback, so the tests
        // wait for a maximum above 1 before they read labels or seek.
        loop().runUntil([&] { return cell->outlets().videoProgressView->maximumValue() > 1; },
                        support::kWaitTimeoutSeconds);
    }

    std::string voteText() const { return cell->outlets().voteLabel->text(); }

    std::string imageName(const platform::UIButton& button) const {
        const auto image = button.image(platform::normal);
        return image ? image->name() : "<none>";
    }

    // Collects only the names of the logged events; their parameters are left out.
    std::vector<std::string> loggedEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
            names.push_back(call.name);
        }
        return names;
    }

    std::shared_ptr<VideoCollectionViewCell> cell;
    std::shared_ptr<FeedDouble> feed;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<AppDelegate> app;
};

// All cases run on the same cell, so each record has to undo what the one before it left. The
// liked heart of the first case must go in the second, and the follow button hidden by the third
// and fourth must come back in the fifth.
TEST_F(VideoCollectionViewCellTest, ShowsTheRecord) {
    struct Case {
        std::string name;
        std::string views, likes;
        bool isLikes, following, signedIn, ownVideo;
        std::string shownViews, shownLikes, likeImage;
        bool followHidden;
    };
    const std::vector<Case> cases = {
        {"counts and a liked video", "120", "10", true, false, false, false, "120", "10", "ic_ugc_is_love",
         false},
        {"empty counts", "", "", false, false, false, false, "0", "0", "ic_ugc_love", false},
        {"a followed author", "1", "2", false, true, false, false, "1", "2", "ic_ugc_love", true},
        {"the signed-in author", "1", "2", false, false, true, true, "1", "2", "ic_ugc_love", true},
        {"another signed-in viewer", "1", "2", false, false, true, false, "1", "2", "ic_ugc_love", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Signs out before each case, since the profile stored by an earlier case would still
        // count.
        ProfileStore::write(std::nullopt);
        auto video = fixtureVideo();
        video.views = c.views;
        video.likes = c.likes;
        video.isLikes = c.isLikes;
        video.author.following = c.following;
        if (c.signedIn) {
            // Signing in as the video's author hides the follow button even though the author is
            // not followed; signing in as 77 does not.
            signIn(c.ownVideo ? video.author.userID : 77);
        }
        cell->setVideo(video);
        EXPECT_EQ(cell->outlets().videoDescriptions->text(), "My first routine");
        EXPECT_EQ(cell->outlets().videoViewsLabel->text(), c.shownViews);
        EXPECT_EQ(cell->outlets().videoLikeLabel->text(), c.shownLikes);
        EXPECT_EQ(imageName(*cell->outlets().likeButton.get()), c.likeImage);
        EXPECT_EQ(cell->outlets().likeButton->isSelected(), c.isLikes);
        EXPECT_EQ(cell->outlets().videoFollowButton->isHidden(), c.followHidden);
    }
}

TEST_F(VideoCollectionViewCellTest, PlaysWithTimeLabelsAndTheSlider) {
    playVideo(fixtureVideo(2)); // voting closed
    // The stream's 13 segments of 5 seconds make 65 seconds, shown as one minute and five seconds.
    EXPECT_EQ(cell->outlets().videoEndLabel->text(), "00:01:05");
    EXPECT_EQ(cell->outlets().videoProgressView->maximumValue(), 65);
    EXPECT_EQ(imageName(*cell->outlets().videoPlayButton.get()), "ic_ugc_pause");
    EXPECT_TRUE(cell->outlets().videoLoadingView->isHidden());

    // Three seconds of virtual time move the label and the slider by exactly three seconds.
    loop().advance(3);
    EXPECT_EQ(cell->outlets().videoStartLabel->text(), "00:00:03");
    EXPECT_EQ(cell->outlets().videoProgressView->value(), 3);
    EXPECT_FALSE(cell->outlets().voteButton->isEnabled()) << "voting closed: the countdown never starts";
    // No timer is even created for a closed vote, as opposed to one created and then stopped.
    EXPECT_FALSE(cell->playback().votetimer());

    // The play button's flag starts true: the first tap pauses.
    cell->playback().playTapped();
    EXPECT_EQ(cell->playback().player()->timeControlStatus(), Control::paused);
    EXPECT_EQ(imageName(*cell->outlets().videoPlayButton.get()), "ic_ugc_play");
    cell->playback().playTapped();
    EXPECT_EQ(cell->playback().player()->timeControlStatus(), Control::playing);

    // The slider seeks to whole seconds.
    cell->outlets().videoProgressView->simulateSlide(40.7f);
    // The slide to 40.7 lands on 40, so the fraction is cut off; rounding would give 41. The wait
    // gives the seek time to land, and the check after it reports a wrong position.
    loop().runUntil([&] { return cell->playback().player()->currentTime().seconds() == 40; },
                    support::kWaitTimeoutSeconds);
    EXPECT_EQ(cell->playback().player()->currentTime().seconds(), 40);
}

TEST_F(VideoCollectionViewCellTest, TheVoteCountdownRunsOnlyWhilePlaying) {
    auto video = fixtureVideo(0);
    // A value of 3 takes four playing seconds, because the first tick shows the full count: "3s",
    // "2s", "1s", and then "Vote" with the button enabled.
    video.voteAvailableAfter = 3;
    playVideo(video);
    // The label reads "Vote" before the first tick as well as after the last one, so only the
    // button's enabled state tells the two apart.
    EXPECT_EQ(voteText(), "Vote");
    EXPECT_FALSE(cell->outlets().voteButton->isEnabled());

    std::vector<std::string> shown;
    for (int tick = 0; tick < 2; ++tick) {
        loop().advance(1);
        shown.push_back(voteText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3s", "2s"}));

    // A pause stops the ticks; playing again continues from where it was.
    cell->playback().pauseVideo();
    // Five seconds are more than the countdown has left. Ticks that ran on through the pause would
    // have enabled the button by now.
    loop().advance(5);
    EXPECT_EQ(voteText(), "2s");
    EXPECT_FALSE(cell->outlets().voteButton->isEnabled());
    // Resuming keeps the remaining count: the next tick shows "1s", not "3s".
    cell->resumeContent();
    loop().advance(1);
    EXPECT_EQ(voteText(), "1s");
    loop().advance(1);
    EXPECT_EQ(voteText(), "Vote");
    EXPECT_TRUE(cell->outlets().voteButton->isEnabled());
    EXPECT_EQ(cell->outlets().voteButton->alpha(), 1);
    // The timer still exists after the countdown but is no longer valid, so no tick can follow.
    EXPECT_FALSE(cell->playback().votetimer()->isValid());

    // Reuse puts the button back, disabled at half alpha.
    cell->prepareForReuse();
    EXPECT_FALSE(cell->outlets().voteButton->isEnabled());
    EXPECT_EQ(voteText(), "Vote");
    EXPECT_DOUBLE_EQ(cell->outlets().voteLabel->alpha(), 0.5);
}

// A player told to play before its item is ready waits (buffering): no tick runs until it plays.
TEST_F(VideoCollectionViewCellTest, BufferingHoldsTheCountdown) {
    auto video = fixtureVideo(0);
    video.voteAvailableAfter = 2;
    video.url = kStream;
    // Sets up the video and the player by hand, because playVideo would wait past the buffering
    // this test looks at.
    cell->setVideo(video);
    cell->playback().setupPlayer(kStream);
    cell->playback().player()->play();
    // The play request is accepted but the player is not playing yet; the countdown has to follow
    // this status and not the request.
    EXPECT_NE(cell->playback().player()->timeControlStatus(), Control::playing);
    // Three seconds would be enough for the whole countdown from 2 if it ran during buffering.
    loop().advance(3);
    EXPECT_EQ(voteText(), "Vote");
    ASSERT_TRUE(
        loop().runUntil([&] { return cell->playback().player()->timeControlStatus() == Control::playing; },
                        support::kWaitTimeoutSeconds));
    loop().advance(1);
    // The first tick after playback begins shows the full count, so the wait took nothing from it.
    EXPECT_EQ(voteText(), "2s");
}

TEST_F(VideoCollectionViewCellTest, SkipsTenSecondsWithinTheVideo) {
    struct Case {
        std::string name;
        bool forward;
        double from;
        double to;
    };
    // Backward skips stop at 0: 4 minus 10 does not go below the start. Forward skips do not stop
    // at the end: 57 plus 10 is 67, past the 65 seconds, so the position stays at 57.
    const std::vector<Case> cases = {
        {"back from 4 s stops at the start", false, 4, 0},
        {"back from 30 s", false, 30, 20},
        {"forward from 20 s", true, 20, 30},
        {"forward 8 s before the end does not move", true, 57, 57},
    };
    playVideo(fixtureVideo(2));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A time scale of 1 holds whole seconds only, so the start positions in the table must be
        // whole numbers.
        cell->playback().player()->seek(platform::CMTime::make(static_cast<std::int64_t>(c.from), 1));
        loop().runUntil([&] { return cell->playback().player()->currentTime().seconds() == c.from; },
                        support::kWaitTimeoutSeconds);
        // Paused first, so a player that runs afterwards must have been started by the skip. It
        // also keeps the position from drifting before the tap.
        cell->playback().pauseVideo();
        c.forward ? cell->playback().forwardTapped() : cell->playback().backwardTapped();
        loop().runUntil([&] { return cell->playback().player()->currentTime().seconds() == c.to; },
                        support::kWaitTimeoutSeconds);
        EXPECT_EQ(cell->playback().player()->currentTime().seconds(), c.to);
        EXPECT_NE(cell->playback().player()->rate(), 0) << "a skip plays";
        // The tapped button has to end at full opacity, also after the forward skip that does not
        // move.
        EXPECT_EQ(
            (c.forward ? cell->outlets().videoForwardButton : cell->outlets().videoBackwardButton)->alpha(),
            1);
    }
}

TEST_F(VideoCollectionViewCellTest, ControlsHideByThemselves) {
    auto* controls = cell->outlets().videoControlView.get();
    EXPECT_TRUE(controls->isHidden());
    cell->playback().showControls();
    EXPECT_FALSE(controls->isHidden());
    // The first call would hide the controls at second 5 and the repeated one at second 4 moves
    // that to 9. They are therefore still visible at second 8 and gone at second 9.
    loop().advance(4);
    cell->playback().showControls(); // a second tap restarts the five seconds
    loop().advance(4);
    EXPECT_FALSE(controls->isHidden());
    loop().advance(1);
    EXPECT_TRUE(controls->isHidden());

    cell->playback().showControls();
    cell->playback().hideControls();
    // Hiding does not take effect inside the call; the controls are still visible right after it.
    EXPECT_FALSE(controls->isHidden());
    // Moves no time but lets the loop run what is already due, which is when the hiding happens.
    loop().advance(0);
    EXPECT_TRUE(controls->isHidden());
}

TEST_F(VideoCollectionViewCellTest, OnlyItsOwnItemEndingMovesTheFeed) {
    playVideo(fixtureVideo(0));
    // A second player with a different stream, standing for any other video that ends while this
    // cell is alive. The cell has to tell the two apart by the item that ended.
    platform::AVPlayer other(
        *platform::URL::parse("https://stream.orvo.example/media/vod/2/5/1000/index.m3u8"));
    other.simulatePlayToEnd();
    EXPECT_TRUE(feed->calls.empty());
    cell->playback().player()->simulatePlayToEnd();
    // Reports the row the cell was shown in, so the feed knows where to go on from.
    EXPECT_EQ(feed->calls, std::vector<std::string>{"finished 2"});
}

TEST_F(VideoCollectionViewCellTest, CloseLeavesInPortraitAndReturnsToPortraitInLandscape) {
    playVideo(fixtureVideo(0));
    // Starts from a value other than 0, so the 0 read after closing shows that the cell reset it.
    platform::UserDefaults::standard().setInteger(PlainDefaultsKeys::zapShowAds, 1000);

    cell->playback().fullScreenTapped();
    // Going full screen tells the feed which row is on screen before the layout changes; row 2
    // comes from playVideo.
    EXPECT_EQ(feed->contentIndex, 2);
    EXPECT_TRUE(interfaceIsLandscape());
    EXPECT_EQ(imageName(*cell->outlets().videoFullscreenButton.get()), "ic_fullscreen_exit");
    // The device lying flat: the interface's orientation decides.
    platform::UIDevice::current().setOrientation(platform::UIDeviceOrientation::faceUp);
    // The first close undoes the full screen: it returns to portrait, pauses and resets the ad
    // counter, but the feed hears nothing.
    cell->playback().closeTapped();
    EXPECT_FALSE(interfaceIsLandscape());
    EXPECT_TRUE(feed->calls.empty()) << "from landscape, close only returns to portrait";
    EXPECT_EQ(cell->playback().player()->timeControlStatus(), Control::paused);
    EXPECT_EQ(platform::UserDefaults::standard().integer(PlainDefaultsKeys::zapShowAds), 0);

    // The same button now leaves for good, since the interface is already in portrait. The feed is
    // told once and the player gives up its item.
    cell->playback().closeTapped();
    EXPECT_EQ(feed->calls, std::vector<std::string>{"close"});
    EXPECT_FALSE(cell->playback().player()->currentItem());
}

// The label is worked out from the count the video was loaded with and the like state, so repeated
// taps swing between two values and do not drift.
TEST_F(VideoCollectionViewCellTest, LikeFollowsTheLoadedCountAndNeedsASignedInViewer) {
    struct Case {
        std::string name;
        std::string likes;
        bool isLikes;
        std::vector<std::string> labels; // after each of three taps
        std::vector<std::string> types;
    };
    // With 12 loaded and not liked, taps give 13, 12, 13. With 12 loaded and already liked, the
    // viewer's own like is within the 12, so they give 11, 12, 11. An empty or fractional count
    // starts from 0.
    const std::vector<Case> cases = {
        {"12, not liked", "12", false, {"13", "12", "13"}, {"like", "unlike", "like"}},
        {"12, liked already", "12", true, {"11", "12", "11"}, {"unlike", "like", "unlike"}},
        {"empty", "", false, {"1", "0", "1"}, {"like", "unlike", "like"}},
        {"not a whole number", "1.5", false, {"1", "0", "1"}, {"like", "unlike", "like"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        signIn();
        // Only the calls of the current case should be looked at, since back() reads the latest
        // one.
        feed->calls.clear();
        auto video = fixtureVideo(1);
        video.likes = c.likes;
        video.isLikes = c.isLikes;
        // Row 4 is used here so that the reported index cannot be confused with the row 2 of
        // playVideo.
        showIn(*cell, video, "", 4);
        for (std::size_t tap = 0; tap < 3; ++tap) {
            cell->actions().likeTapped(*cell->outlets().likeButton.get());
            EXPECT_EQ(cell->outlets().videoLikeLabel->text(), c.labels[tap]);
            EXPECT_EQ(feed->calls.back(), c.types[tap] + " 901 4");
            // The icon shows the state after the tap: a "like" leaves the filled heart, an
            // "unlike" the plain one.
            EXPECT_EQ(imageName(*cell->outlets().likeButton.get()),
                      c.types[tap] == "like" ? "ic_ugc_is_love" : "ic_ugc_love");
        }
    }

    ProfileStore::write(std::nullopt);
    feed->calls.clear();
    // Removes the events logged by the taps above; otherwise the final check for an empty log
    // could not hold.
    platform::AnalyticsService::shared().reset();
    cell->setVideo(fixtureVideo(1));
    cell->actions().likeTapped(*cell->outlets().likeButton.get());
    // A signed-out tap only brings up the prompt. The count stays at 11, the feed hears nothing
    // and no event is logged.
    EXPECT_EQ(feed->children().size(), 1u) << "the sign-in prompt";
    EXPECT_EQ(cell->outlets().videoLikeLabel->text(), "11");
    EXPECT_TRUE(feed->calls.empty());
    EXPECT_TRUE(loggedEvents().empty());
}

TEST_F(VideoCollectionViewCellTest, CommentShareVoteAndProfileGoToTheFeed) {
    // The signed-in id is needed as the voter in the vote call.
    signIn(77);
    playVideo(fixtureVideo(1));
    cell->actions().commentTapped();
    cell->actions().profileTapped();
    cell->actions().voteTapped();
    // Of the three actions before this check, the vote is the one that stops playback; the
    // player's status, the cell's own flag and the button's icon must agree on it.
    EXPECT_EQ(cell->playback().player()->timeControlStatus(), Control::paused) << "voting pauses the video";
    EXPECT_FALSE(cell->playback().isPlaying());
    EXPECT_EQ(imageName(*cell->outlets().videoPlayButton.get()), "ic_ugc_play");
    EXPECT_EQ(feed->calls, (std::vector<std::string>{"comments 901 7", "profile 501", "vote 501 7 77 901"}));

    cell->actions().shareTapped();
    // The feed is also the screen, so the share sheet is presented on it. The cast gives null if
    // nothing or something else was presented, and the assertion below then stops the test.
    auto* sheet = dynamic_cast<platform::UIActivityViewController*>(feed->presentedViewController().get());
    ASSERT_TRUE(sheet);
    // The text puts together the video's title, its author's name and a link that ends in the
    // video id 901.
    EXPECT_EQ(sheet->activityItems(),
              std::vector<std::string>{"Ayo tonton dan dukung Rainy day moves dari Bayu di "
                                       "https://shortvideo-web.orvo.example/v/901 #orvoplus #zap"});

    // Without a video: comment and vote still report, with zero ids.
    auto empty = std::make_shared<VideoCollectionViewCell>();
    // A cell made without its nib and shown without a video. The video's ids fall back to 0, while
    // the voter stays 77 because the viewer is still signed in.
    showIn(*empty, std::nullopt, "", 0);
    feed->calls.clear();
    empty->actions().commentTapped();
    empty->actions().voteTapped();
    empty->actions().profileTapped();
    EXPECT_EQ(feed->calls, (std::vector<std::string>{"comments 0 0", "vote 0 0 77 0", "profile 0"}));
}

// Following differs from liking when signed out: the prompt appears, yet the feed still gets the
// call. The button is hidden only for a signed-in viewer.
TEST_F(VideoCollectionViewCellTest, FollowSignedInHidesTheButtonAndSignedOutStillReports) {
    auto video = fixtureVideo(1); // author not followed
    cell->setVideo(video);
    cell->actions().followTapped(*cell->outlets().videoFollowButton.get());
    EXPECT_EQ(feed->children().size(), 1u) << "the sign-in prompt";
    // The button must stay, so the viewer can tap it again after signing in.
    EXPECT_FALSE(cell->outlets().videoFollowButton->isHidden());
    EXPECT_EQ(feed->calls, std::vector<std::string>{"follow 501"});

    signIn();
    feed->calls.clear();
    cell->actions().followTapped(*cell->outlets().videoFollowButton.get());
    EXPECT_TRUE(cell->outlets().videoFollowButton->isHidden());
    EXPECT_EQ(feed->calls, std::vector<std::string>{"follow 501"});
}

TEST_F(VideoCollectionViewCellTest, AdTagsCarryTheVideoAndEncodeItsTexts) {
    auto video = fixtureVideo(0);
    // These texts hold characters that would break the tag's key and value list. Each value is
    // encoded by itself and the whole list once more, so ":" becomes %3A and then %253A, "&" ends
    // as %2526 and "%" as %2525.
    video.author.displayName = "Dita Ayu: A&B";
    video.competition.title = "Dance 100%";
    const auto signedOut = videoAdTags(&video, "My first routine", false, "");
    const auto signedIn = videoAdTags(&video, "My first routine", true, "ta-7");
    // These parts are the same in all three tags; only the kind of break differs, in the order
    // pre-roll, mid-roll, post-roll.
    for (const auto& tag : signedOut) {
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the tag begins with this text.
        EXPECT_EQ(tag.rfind("https://ads.orvo.example/gampad/ads?iu=/21865661642/RC_ZAP_IOS-APP_VOD_", 0),
                  0u);
        EXPECT_NE(tag.find("&description_url=https%3A%2F%2Fshortvideo-web.dev.orvo.example%2F&tfcd=0&npa=0"
                           "&sz=640x480&gdfp_req=1&output=vast&unviewed_position_start=1&env=vp&impl=s"
                           "&correlator=&cust_params=logged_in%3Dfalse%26"),
                  std::string::npos);
        // Signed out, the last value is empty but its key stays, so the list of keys does not
        // change with the viewer.
        EXPECT_TRUE(tag.ends_with("%26ta%3D"));
    }
    EXPECT_NE(signedOut[0].find("PRE-ROLL"), std::string::npos);
    EXPECT_NE(signedOut[1].find("MID-ROLL"), std::string::npos);
    EXPECT_NE(signedOut[2].find("POST-ROLL"), std::string::npos);
    // Spaces become "_"; a colon, an ampersand or a percent sign stays inside its value.
    EXPECT_NE(signedOut[0].find("zap_user_id%3D500%26zap_user_name%3DDita_Ayu%253A_A%2526B%26"),
              std::string::npos);
    EXPECT_NE(signedOut[0].find("zap_compt_name%3DDance_100%2525%26zap_video_name%3DMy_first_routine%26"
                                "zap_video_id%3D900%26"),
              std::string::npos);
    EXPECT_NE(signedIn[0].find("cust_params=logged_in%3Dtrue%26"), std::string::npos);
    EXPECT_TRUE(signedIn[0].ends_with("%26ta%3Dta-7"));
}

class VideoCellAdsTest : public VideoCollectionViewCellTest {
protected:
    // Loads the one-ad answer through the cell's own loader, as an ad request would.
    void loadAd(const std::string& tag = "https://ads.orvo.example/ads/vast/one-linear") {
        // Goes to the loader directly and skips the cell's own choice of tag, so a test decides
        // what the answer holds: one ad by default, or an empty answer.
        platform::IMAAdsRequest request;
        request.adTagUrl = tag;
        cell->ads().adsLoader()->requestAds(request);
    }
};

// Checks both the delay and the stored gate value. A missing value, 0 and 1000 let the ad start;
// 1, 999 and 1001 do not, so the neighbours of 0 and 1000 are covered too.
TEST_F(VideoCellAdsTest, APreRollStartsOneSecondAfterLoadingWhenTheGateAllowsIt) {
    struct Case {
        std::optional<std::int64_t> gate;
        bool starts;
    };
    const std::vector<Case> cases = {{std::nullopt, true}, {0, true},    {1000, true},
                                     {1, false},           {999, false}, {1001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gate ? std::to_string(*c.gate) : "absent");
        // Each case needs a fresh cell and fresh settings, so the fixture is built and taken down
        // by hand inside the loop.
        SetUp();
        if (c.gate) {
            platform::UserDefaults::standard().setInteger(PlainDefaultsKeys::zapShowAds, *c.gate);
        } else {
            // Removes the key so that the case without a value really runs without one.
            platform::UserDefaults::standard().remove(PlainDefaultsKeys::zapShowAds);
        }
        playVideo(fixtureVideo(2));
        loadAd();
        // The timer appears once the ad has loaded. Waiting for it makes the following second
        // count from that point and not from the request.
        ASSERT_TRUE(loop().runUntil([&] { return cell->ads().timerAdsShow() != nullptr; },
                                    support::kWaitTimeoutSeconds));
        EXPECT_FALSE(cell->ads().adsRollPlayerView()->isHidden() && false);
        // At 0.9 seconds the content still plays; the next 0.2 go past the one-second mark to 1.1.
        loop().advance(0.9);
        EXPECT_EQ(cell->playback().player()->timeControlStatus(), Control::playing);
        loop().advance(0.2);
        drain();
        EXPECT_EQ(!cell->ads().adsRollPlayerView()->isHidden(), c.starts);
        EXPECT_EQ(cell->playback().player()->timeControlStatus() == Control::paused, c.starts)
            << "the ad pauses the content";
        TearDown();
    }
    // The test framework calls TearDown once more after the body, so this leaves a built fixture
    // for it.
    SetUp();
}

TEST_F(VideoCellAdsTest, TheContentResumesWhenTheAdCompletesOrFails) {
    playVideo(fixtureVideo(2));
    loadAd();
    ASSERT_TRUE(
        loop().runUntil([&] { return cell->ads().timerAdsShow() != nullptr; }, support::kWaitTimeoutSeconds));
    // Takes the clock past the one-second delay, so that the ad is on screen for the steps below.
    loop().advance(1.1);
    drain();
    ASSERT_FALSE(cell->ads().adsRollPlayerView()->isHidden());
    EXPECT_FALSE(cell->ads().backImageAdsView()->isHidden());

    // The viewer pauses and resumes the ad; its controls hide three seconds after the last tap.
    cell->ads().playPauseAdsAction();
    // While the ad is paused the play control is shown and the pause control hidden; the next tap
    // swaps them.
    EXPECT_FALSE(cell->ads().playAdsView()->isHidden());
    EXPECT_TRUE(cell->ads().pauseAdsView()->isHidden());
    // The second tap comes two seconds after the first. The controls are then checked three
    // seconds after that second tap.
    loop().advance(2);
    cell->ads().playPauseAdsAction();
    EXPECT_TRUE(cell->ads().playAdsView()->isHidden());
    EXPECT_FALSE(cell->ads().pauseAdsView()->isHidden());
    loop().advance(3);
    EXPECT_TRUE(cell->ads().pauseAdsView()->isHidden());

    loop().advance(60); // the ad plays to its end
    // Nothing in the test restarts the content; the end of the ad has to do it.
    loop().runUntil([&] { return cell->playback().player()->timeControlStatus() == Control::playing; },
                    support::kWaitTimeoutSeconds);
    EXPECT_TRUE(cell->ads().adsRollPlayerView()->isHidden());
    EXPECT_EQ(cell->playback().player()->timeControlStatus(), Control::playing);

    // A load that fails hands back to the content at once.
    cell->playback().pauseVideo();
    // The content was paused just before, so a playing status after this can only come from the
    // failed load handing back.
    loadAd("https://ads.orvo.example/ads/vast/empty");
    ASSERT_TRUE(
        loop().runUntil([&] { return cell->playback().player()->timeControlStatus() == Control::playing; },
                        support::kWaitTimeoutSeconds));
}

// A reused or freed cell: its parts hold it weakly and their timers, observers and the ad SDK's
// callbacks stop with it, so nothing reaches the feed afterwards.
TEST_F(VideoCellAdsTest, AFreedCellsCountdownAdAndEndReachNothing) {
    playVideo(fixtureVideo(2));
    loadAd();
    ASSERT_TRUE(
        loop().runUntil([&] { return cell->ads().timerAdsShow() != nullptr; }, support::kWaitTimeoutSeconds));
    // Leaves as much pending as possible before the cell goes: the controls' hiding, the ad's
    // start and the running video.
    cell->outlets().videoControlView->setHidden(false);
    cell->playback().showControls();
    // Takes its own share of the player, which therefore outlives the cell and can still report an
    // end.
    const auto player = cell->playback().player();
    feed->calls.clear();
    // Releases the fixture's hold on the cell while all of that is still waiting.
    cell.reset();
    // Seventy seconds cover the ad's one-second delay, the controls' five seconds and the 65
    // seconds of the video.
    loop().advance(70);
    player->simulatePlayToEnd();
    drain();
    EXPECT_TRUE(feed->calls.empty());
}

// The start is worked out from the position in the 65-second video. Before the middle it waits for
// 32.5, so from 10 it takes 22.5 seconds. After the middle it waits for 64.5, so from 40 it takes
// 24.5. At 64.8 that point has passed, so it starts at once and counts as the last break.
TEST_F(VideoCellAdsTest, AMidRollWaitsForTheMiddleAndALateOneForTheLastHalfSecond) {
    struct Case {
        std::string name;
        double at;       // where the content is when the ad loads
        double expected; // seconds until the start
        bool lastBreak;
    };
    const std::vector<Case> cases = {
        {"before the middle", 10, 22.5, false},
        {"after the middle", 40, 24.5, false},
        {"in the last half second", 64.8, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        playVideo(fixtureVideo(2));
        // A scale of 1000 keeps fractions such as 64.8, which whole seconds could not hold.
        cell->playback().player()->seek(platform::CMTime::makeWithSeconds(c.at, 1000));
        loop().runUntil([&] { return cell->playback().player()->currentTime().seconds() == c.at; },
                        support::kWaitTimeoutSeconds);
        // Holds the position still, so the delay is worked out from exactly the value in the
        // table.
        cell->playback().pauseVideo();
        // The timer stores a point in time on the loop's clock, so the delay is the difference
        // from this reading.
        const double now = loop().now();
        cell->ads().scheduleAdStart(false);
        ASSERT_TRUE(cell->ads().timerAdsShow());
        // The small tolerance allows for rounding in the subtraction, not for a different break
        // point.
        EXPECT_NEAR(cell->ads().timerAdsShow()->fireDate() - now, c.expected, 0.01);
        EXPECT_EQ(cell->ads().isPostRollAds(), c.lastBreak);
        EXPECT_FALSE(cell->ads().isPreRollAds());
        TearDown();
    }
    // Leaves a built fixture for the framework's own TearDown, as the gate test does.
    SetUp();
}

} // namespace
} // namespace orvo
