/*
 * Tests the segmented story bar on its own, then the whole story player, by moving the run loop's
 * clock by hand. The bar tests play, skip and pause segments and compare what the delegate was
 * told. The player tests script the service's answers, present a player over a root screen, wait
 * until the first page has its bar, and then check index, page and visible view just before and
 * just after a boundary. Both fixtures switch view animations to the run loop's clock, and since
 * that mode is global, each puts it back in TearDown.
 */
#include "Classes/UI/ProgramStory/PreviewStoryViewController.hpp"
#include "Classes/UI/ProgramStory/SegmentedProgressBar.hpp"
#include "Classes/UI/ProgramStory/StoryViewController.hpp"

#include "support/ScriptedAppFixture.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

// Writes down what the bar tells it.
struct RecordingBarDelegate : SegmentedProgressBarDelegate {
    std::vector<std::string> calls;
    void progressBarDidChangeIndex(int index) override { calls.push_back("index " + std::to_string(index)); }
    void progressBarDidFinish() override { calls.push_back("finish"); }
};

class ProgressBarTest : public ::testing::Test {
protected:
    // The bar's timing runs on view animations, so they have to follow the same virtual clock that
    // advance() moves. In the immediate mode, which TearDown restores, 4.9 s and 5.1 s could not
    // be told apart.
    void SetUp() override {
        support::resetUIKit();
        platform::RunLoop::main().useVirtualClock();
        platform::UIView::setAnimationMode(platform::UIAnimationMode::runLoopClock);
    }
    void TearDown() override {
        platform::UIView::setAnimationMode(platform::UIAnimationMode::immediate);
        support::resetUIKit();
    }

    // Lays the bar out before handing it over, so a test can read segment frames or start playing
    // at once. The bar is given the address of the fixture's delegate, so every bar made in one
    // test writes to the same list.
    std::shared_ptr<SegmentedProgressBar> bar(int count, double duration, double width = 100) {
        auto made = std::make_shared<SegmentedProgressBar>(count, duration);
        made->setFrame({0, 0, width, 3});
        made->layoutSubviews();
        made->delegate = &delegate;
        return made;
    }
    void advance(double seconds) { platform::RunLoop::main().advance(seconds); }

    RecordingBarDelegate delegate;
};

TEST_F(ProgressBarTest, SegmentsArePlacedOnce) {
    auto three = bar(3, 5);
    const auto& segments = three->segments();
    // Three segments of 32 with two gaps of 2 fill the width: 3 * 32 + 2 * 2 = 100. Each one
    // therefore starts 34 after the one before it.
    const double expectedX[] = {0, 34, 68};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(segments[i].bottomSegmentView->frame().origin.x, expectedX[i]);
        EXPECT_DOUBLE_EQ(segments[i].bottomSegmentView->frame().size.width, 32);
        EXPECT_DOUBLE_EQ(segments[i].topSegmentView->frame().size.width, 0);
    }
    // Segments are placed by the first layout only. With a width of 300 a fresh layout would move
    // the third segment away from 68, so an unchanged 68 shows that the second pass left it alone.
    three->setFrame({0, 0, 300, 3});
    three->layoutSubviews();
    EXPECT_DOUBLE_EQ(segments[2].bottomSegmentView->frame().origin.x, 68);
    three->setTopColor(platform::UIColor::white());
    EXPECT_EQ(segments[0].topSegmentView->backgroundColor(), platform::UIColor::white());
}

TEST_F(ProgressBarTest, FillsSkipsAndHolds) {
    auto three = bar(3, 5);
    three->playSegment(0);
    advance(4.9);
    EXPECT_TRUE(delegate.calls.empty());
    // Takes the first segment to 5.1 s, past its 5 s. The index reported is that of the segment
    // now starting, not of the one that ended.
    advance(0.2);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"index 1"}));
    // A skip moves on exactly once.
    three->skipSegment();
    // Gives the animation that was cut short a chance to report its own end. If it did, the bar
    // would move on twice and a third call would appear here.
    advance(0.1);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"index 1", "index 2"}));
    // Held 2 s into the last segment for 10 s: released, it still has its 3 s to run.
    advance(2);
    three->setPaused(true);
    advance(10);
    EXPECT_EQ(delegate.calls.size(), 2u);
    three->setPaused(false);
    // The 0.1 s run after the skip counts too, so the last segment has about 2.9 s left. Another
    // 2.8 s stops just short of the end and the next 0.2 s passes it.
    advance(2.8);
    EXPECT_EQ(delegate.calls.size(), 2u);
    advance(0.2);
    EXPECT_EQ(delegate.calls.back(), "finish");
}

TEST_F(ProgressBarTest, OneSegmentAndZeroDuration) {
    auto one = bar(1, 0);
    one->playSegment(0);
    // Moves no time, but lets work that is already due run. With a single segment there is no next
    // index, so "finish" is the only call.
    advance(0);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"finish"}));
    // The second bar shares this delegate, so the first bar's call has to go before the lists are
    // compared again.
    delegate.calls.clear();
    auto paused = bar(2, 5);
    paused->playSegment(0);
    paused->setPaused(true);
    // Skipping also releases the pause, otherwise the next segment would start frozen. The index
    // is reported within the call itself, with no turn of the loop in between.
    paused->skipSegment();
    EXPECT_FALSE(paused->isPaused());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"index 1"}));
}

// A bare key and value without outer braces, to be joined into a larger object by the code that
// builds an answer.
const std::string kStoryOk = R"("status":{"code":0,"message_client":"","message_server":""})";

// Item ids count from 1 while picture names count from 0: storyAnswer(2) holds ids 1 and 2 with
// the pictures /s0.jpg and /s1.jpg. Only picture items are made here; the video test writes its
// own answer.
std::string storyAnswer(int images) {
    std::string items;
    for (int i = 0; i < images; ++i) {
        items += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) +
                 R"(,"program_id":9,"story_img":"/s)" + std::to_string(i) + R"(.jpg"})";
    }
    return "{\"data\":[" + items +
           R"(],"meta":{"pagination":{"current_page":1,"per_page":10,"total":3,"total_page":1},"image_path":"https://img.orvo.example/story/","video_path":"https://vod.orvo.example/"},)" +
           kStoryOk + "}";
}

class ProgramStoryPlayerTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        platform::UIView::setAnimationMode(platform::UIAnimationMode::runLoopClock);
    }
    void TearDown() override {
        platform::UIView::setAnimationMode(platform::UIAnimationMode::immediate);
        // Downloads the screens started (pictures, streams) land before the next test's log.
        EXPECT_TRUE(drain());
        // The window is empty when a test never presented anything, and also after
        // RefusedAnswersPlayNothing, which has already called TearDown and SetUp itself by the
        // time the framework calls TearDown.
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        ScriptedAppFixture::TearDown();
    }

    // Presents a player of `programmes` over a root screen and waits for the first page's answer.
    void present(int programmes) {
        // The avatar and the pictures (at the screen's width): any answer will do.
        const auto missing = ScriptedAnswer::text("", 404);
        service().get("/100/p.jpg", missing);
        // The picture addresses contain the screen's width, so the scripted paths have to be built
        // from the same value. On a screen 375 wide the first one would be /story/375/s0.jpg.
        const int width = static_cast<int>(platform::UIScreen::main().bounds().size.width);
        for (int i = 0; i < 3; ++i) {
            service().get("/story/" + std::to_string(width) + "/s" + std::to_string(i) + ".jpg", missing);
        }
        root = std::make_shared<platform::UIViewController>();
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        player = std::make_shared<StoryViewController>();
        // Programme ids start at 100, which is why the tests script /api/v1/story/100 for the
        // first page and /api/v1/story/101 for the second.
        for (int i = 0; i < programmes; ++i) {
            player->pages.push_back({100 + i, "Programme " + std::to_string(i), "/p.jpg", 3});
        }
        StoryModel list;
        list.meta = MetaStoryModel{{1, 10, 1, 1}, "https://img.orvo.example/", ""};
        player->storyModel = list;
        root->present(player, false);
        // Commits the presentation, gives queued work one turn without moving the clock, then
        // commits whatever that turn changed. No story time passes here, so the tests can count
        // their seconds from the moment the bar appears.
        platform::CATransaction::flush();
        loop().advance(0);
        platform::CATransaction::flush();
    }

    // Looks the page up afresh at each call, because the player swaps it when a programme ends.
    // The pointer is borrowed: a test that needs a page after the swap has to hold its owner as
    // well. Null means that no page, or one of another type, is shown.
    PreviewStoryViewController* page() {
        const auto& shown = player->pageViewController->viewControllers();
        return shown.empty() ? nullptr : dynamic_cast<PreviewStoryViewController*>(shown.front().get());
    }

    // The bar is made only after a usable story answer, so its presence marks the start of
    // playback. False means the wait timed out, and callers must assert the result before they
    // touch SPB.
    bool waitForBar() {
        return loop().runUntil([&] { return page() && page()->SPB != nullptr; },
                               support::kWaitTimeoutSeconds);
    }

    std::shared_ptr<platform::UIViewController> root;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<StoryViewController> player;
};

TEST_F(ProgramStoryPlayerTest, ThreePicturesRun45SecondsThenTheNextProgramme) {
    service().get("/api/v1/story/100", ScriptedAnswer::jsonText(storyAnswer(3)));
    service().get("/api/v1/story/101", ScriptedAnswer::jsonText(storyAnswer(1)));
    present(2);
    ASSERT_TRUE(waitForBar());
    // Keeps the first page alive after the player has let it go, so that `first` can still be
    // compared and asked about its bar at the end.
    const auto firstOwner = player->pageViewController->viewControllers().front();
    auto* first = page();
    EXPECT_EQ(first->lblUserName->text(), "Programme 0");
    const int width = static_cast<int>(platform::UIScreen::main().bounds().size.width);
    // The base address ends in a slash and the item's path begins with one. The result has a
    // single slash on each side of the width.
    EXPECT_EQ(first->imageAddress(0), "https://img.orvo.example/story/" + std::to_string(width) + "/s0.jpg");
    // Each picture runs for 15 s, so the third covers 30 s to 45 s. At 44.9 s the index is 2 and
    // the page has not changed.
    loop().advance(44.9);
    EXPECT_EQ(page(), first);
    EXPECT_EQ(first->SPB->currentAnimationIndex, 2);
    loop().advance(0.2);
    platform::CATransaction::flush();
    // Leaves time for the move to the next page to finish, since it too may run on the loop's
    // clock. The commits on either side apply the changes before the page is looked up.
    loop().advance(1);
    platform::CATransaction::flush();
    ASSERT_NE(page(), first);
    EXPECT_EQ(page()->pageIndex, 1);
    // The page that left runs no bar.
    EXPECT_FALSE(first->isRunningBar());
}

TEST_F(ProgramStoryPlayerTest, TapOnTheLastProgrammesLastItemCloses) {
    service().get("/api/v1/story/100", ScriptedAnswer::jsonText(storyAnswer(2)));
    present(1);
    ASSERT_TRUE(waitForBar());
    // The first tap goes from item 0 to item 1 at once, with no time passing. The second finds
    // neither another item nor another programme, so it closes the player.
    page()->tapOn();
    EXPECT_EQ(page()->SPB->currentAnimationIndex, 1);
    page()->tapOn();
    platform::CATransaction::flush();
    loop().advance(1);
    platform::CATransaction::flush();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ProgramStoryPlayerTest, HoldKeepsTheBarWhereItIs) {
    service().get("/api/v1/story/100", ScriptedAnswer::jsonText(storyAnswer(2)));
    present(1);
    ASSERT_TRUE(waitForBar());
    loop().advance(10);
    page()->handleHold(platform::UIGestureRecognizer::State::began);
    loop().advance(30);
    EXPECT_EQ(page()->SPB->currentAnimationIndex, 0);
    // A cancelled press leaves it held.
    page()->handleHold(platform::UIGestureRecognizer::State::cancelled);
    loop().advance(30);
    EXPECT_EQ(page()->SPB->currentAnimationIndex, 0);
    page()->handleHold(platform::UIGestureRecognizer::State::ended);
    // Ten seconds ran before the hold and the 60 s held do not count. 10 + 4.9 = 14.9 s is still
    // inside the 15 s picture, and 0.2 s more crosses its end.
    loop().advance(4.9);
    EXPECT_EQ(page()->SPB->currentAnimationIndex, 0);
    loop().advance(0.2);
    EXPECT_EQ(page()->SPB->currentAnimationIndex, 1);
}

// The demo stream: five segments of 6 seconds.
const std::string kFiveSegments =
    "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:6\n#EXT-X-MEDIA-SEQUENCE:0\n"
    "#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-PROGRAM-DATE-TIME:2026-12-01T20:00:00.000Z\n"
    "#EXTINF:6.0,\n/media/segment/188000/demo-720p-0.ts\n"
    "#EXTINF:6.0,\n/media/segment/188000/demo-720p-1.ts\n"
    "#EXTINF:6.0,\n/media/segment/188000/demo-720p-2.ts\n"
    "#EXTINF:6.0,\n/media/segment/188000/demo-720p-3.ts\n"
    "#EXTINF:6.0,\n/media/segment/188000/demo-720p-4.ts\n#EXT-X-ENDLIST\n";

// A video item plays in the video view for the length of its video (the demo stream's 30
// seconds), then the next item, a picture, takes its place.
TEST_F(ProgramStoryPlayerTest, AVideoItemPlaysForItsVideosLengthThenThePictureFollows) {
    // The first item has only a video link and the second only a picture, so the page has to
    // switch views between them.
    const std::string answer =
        R"({"data":[{"id":1,"program_id":9,"link_video":"demo/demo-720p.m3u8"},{"id":2,"program_id":9,"story_img":"/s1.jpg"}],)"
        R"("meta":{"pagination":{"current_page":1,"per_page":10,"total":2,"total_page":1},)"
        R"("image_path":"https://img.orvo.example/story/","video_path":"https://stream.orvo.example/vod/"},)" +
        kStoryOk + "}";
    service().get("/api/v1/story/100", ScriptedAnswer::jsonText(answer));
    // The item's link is appended to video_path, giving /vod/demo/demo-720p.m3u8. The segment
    // lines in the playlist start with a slash, so they resolve from the host's root and not from
    // below /vod/demo/.
    service().get("/vod/demo/demo-720p.m3u8",
                  ScriptedAnswer::text(kFiveSegments, 200, "application/vnd.apple.mpegurl"));
    for (int i = 0; i < 5; ++i) {
        service().get("/media/segment/188000/demo-720p-" + std::to_string(i) + ".ts",
                      ScriptedAnswer::text(std::string(188000, '\x5a'), 200, "video/mp2t"));
    }
    present(1);
    ASSERT_TRUE(waitForBar());
    auto* shown = page();
    EXPECT_TRUE(shown->imagePreview->isHidden());
    EXPECT_FALSE(shown->videoView->isHidden());
    ASSERT_NE(shown->player, nullptr);
    ASSERT_TRUE(shown->player->url().has_value());
    EXPECT_EQ(shown->player->url()->absoluteString(), "https://stream.orvo.example/vod/demo/demo-720p.m3u8");
    // Until the length is known the bar runs with a huge duration, so that the item cannot end
    // early. A value below a million seconds means the real length has replaced it: 5 segments * 6
    // s = 30 s.
    ASSERT_TRUE(loop().runUntil([&] { return shown->SPB->duration < 1e6; }, support::kWaitTimeoutSeconds))
        << "the video's length is read";
    EXPECT_DOUBLE_EQ(shown->SPB->duration, 30);
    loop().advance(29.8);
    EXPECT_EQ(shown->SPB->currentAnimationIndex, 0);
    loop().advance(0.4);
    platform::CATransaction::flush();
    ASSERT_EQ(shown->SPB->currentAnimationIndex, 1);
    EXPECT_FALSE(shown->imagePreview->isHidden());
    EXPECT_TRUE(shown->videoView->isHidden());
    // The duration belongs to the whole bar, not to one segment, so it has to be set again when a
    // picture follows a video. Otherwise the picture would stay up for 30 s.
    EXPECT_DOUBLE_EQ(shown->SPB->duration, PreviewStoryViewController::kImageDuration);
}

TEST_F(ProgramStoryPlayerTest, RefusedAnswersPlayNothing) {
    // Three ways to have nothing to play: a refusal by status code, an answer that lacks its
    // required status, and a good answer with an empty list.
    const struct {
        const char* name;
        ScriptedAnswer answer;
    } cases[] = {
        {"code 1", ScriptedAnswer::statusBlock(200, 1, "Tidak ada", "")},
        {"undecodable", ScriptedAnswer::jsonText(R"({"data":[]})")},
        {"no items", ScriptedAnswer::jsonText("{\"data\":[]," + kStoryOk + "}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service().get("/api/v1/story/100", c.answer);
        present(1);
        ASSERT_TRUE(drain());
        // A refused answer is not asked for again.
        ASSERT_EQ(service().requestsTo("/api/v1/story/100").size(), 1u);
        ASSERT_NE(page(), nullptr);
        // The page itself stays up with the programme's name, which comes from the list and not
        // from the refused answer. Only the bar is missing.
        EXPECT_EQ(page()->SPB, nullptr);
        EXPECT_EQ(page()->lblUserName->text(), "Programme 0");
        // Each row needs a fresh service, window and player, so the fixture is torn down and set
        // up by hand between rows. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace orvo::testing
