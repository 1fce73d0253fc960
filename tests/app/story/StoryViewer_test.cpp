/*
 * Plays the story viewer inside a scripted app and checks what it shows, when it moves on and whom
 * it tells. The fixture presents a viewer over a root controller. Tests then move the loop's clock
 * or call the visible page's gesture handlers, and read back the page, the story index, the
 * recorder standing in for the strip and the calls logged by the shared services. open() has to
 * run before page() or viewer is used, because it creates the viewer. Bars and page turns advance
 * only as far as step() and wait() move the clock.
 */
#include "Classes/CustomView/AnimatedCollectionViewLayout.hpp"
#include "Classes/UI/Story/IGStoryPreviewController.hpp"
#include "Classes/UI/Story/Loader/IGCache.hpp"
#include "Classes/UI/Story/Loader/IGURLSession.hpp"

#include "support/ScriptedAppFixture.hpp"
#include "support/ScriptedMedia.hpp"

#include "StoryFixtures.hpp"

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/VideoQualityService.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewRenderer.hpp"

#include "TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace orvo {
namespace {

// The path has to stay the one scriptViewerVideo() answers, or the video snaps find no playlist.
const std::string kViewerVideo = "https://stream.orvo.example/vod/demo/demo-720p.m3u8";

// Builds a snap that can be shown without further scripting. An image snap gets a 10 by 10 picture
// put in the shared cache, and a video snap points at the scripted stream.
std::shared_ptr<IGSnap> viewerSnap(const std::string& id, bool video, SwipeType action = SwipeType::DEFAULT) {
    auto snap = std::make_shared<IGSnap>();
    snap->internalIdentifier = id;
    snap->title = "Snap " + id;
    snap->mimeType = video ? "video" : "image";
    snap->url = video ? kViewerVideo : "https://static.orvo.example/images/story/" + id + ".jpg";
    snap->swipeType = action;
    snap->channel = "1";
    if (!video) {
        // The key is the encoded address, not the raw one. A test that wants another picture
        // inserts it again under the same key before opening the viewer.
        IGCache::shared().insert(IGURLSession::encodedAddress(snap->url),
                                 platform::UIImage::make({10, 10}, "story-" + id));
    }
    return snap;
}

// Wraps the snaps in a story and gives its user one name per snap, in snap order.
std::shared_ptr<IGStory> viewerStory(const std::string& id, std::vector<std::shared_ptr<IGSnap>> snaps) {
    auto story = std::make_shared<IGStory>();
    story->internalIdentifier = id;
    story->snaps = std::move(snaps);
    // Counted from the story's own list, because the parameter has been moved from by now.
    story->snapsCount = static_cast<std::int64_t>(story->snaps.size());
    for (const auto& snap : story->snaps) {
        // The title is dereferenced, so a snap passed in here needs one; viewerSnap() sets it.
        story->user->name.push_back(*snap->title);
    }
    return story;
}

// What the strip hears back from the viewer.
class StripRecorder : public HandlerDelegate {
public:
    // Indexes are kept in the order of the calls, so comparing with {0} checks both which story
    // was reported and that it was reported once.
    std::vector<int> updated;
    std::vector<int> viewed;
    int reorders = 0;
    std::vector<LandscapeLargeCollectionCellEntity> opened;
    void updateStory(int index) override { updated.push_back(index); }
    void reorderOpenedStories() override { ++reorders; }
    void storyGroupViewed(int index) override { viewed.push_back(index); }
    void openContent(const LandscapeLargeCollectionCellEntity& entity) override { opened.push_back(entity); }
};

// The viewer's pictures are in its cache; its video snaps play the demo service's made-up stream,
// scripted with its segments.
class StoryViewerTest : public support::ScriptedAppFixture {
protected:
    // The base fixture comes first because scripting the video uses its service. The window is up
    // before a test body runs, since open() presents on root.
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        scriptViewerVideo();
        root = std::make_shared<platform::UIViewController>();
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
    }
    void TearDown() override {
        // The animation mode is set on the class and not on one view, so the change made by open()
        // would otherwise carry over into the next test.
        platform::UIView::setAnimationMode(platform::UIAnimationMode::immediate);
        // The viewer was given plain pointers to strip and root, so the fixture lets go of it
        // before it lets go of root.
        viewer.reset();
        window->setRootViewController(nullptr);
        window.reset();
        root.reset();
        ScriptedAppFixture::TearDown();
    }

    // Answers the playlist from the recorded route, then reads the playlist's own body to find the
    // segments that need answers too. The segment list therefore follows the fixture and is not
    // repeated here.
    void scriptViewerVideo() {
        const auto playlist =
            support::ScriptedAnswer::fixtureRoute("media.routes.json", "GET", "/vod/demo/demo-720p.m3u8");
        service().get("/vod/demo/demo-720p.m3u8", playlist);
        std::istringstream lines(playlist.body);
        for (std::string line; std::getline(lines, line);) {
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test. Playlist tags, which start with '#', are passed over.
            if (line.rfind("/media/", 0) == 0) {
                support::scriptDemoMedia(service(), line);
            }
        }
    }

    // Presents a viewer on the story at `index` and leaves it ready for timed steps. `configure`
    // gets the viewer before it is presented, for settings that must be in place when its first
    // page appears. ASSERT macros return without a value, so this helper has to stay void and
    // tests reach the viewer through the member.
    void open(std::vector<std::shared_ptr<IGStory>> list, int index = 0,
              const std::function<void(IGStoryPreviewController&)>& configure = {}) {
        auto stories = std::make_shared<IGStories>();
        stories->stories = std::move(list);
        stories->count = static_cast<std::int64_t>(stories->stories.size());
        viewer = std::make_shared<IGStoryPreviewController>(stories, index);
        if (configure) {
            configure(*viewer);
        }
        viewer->storyDelegate = &strip;
        viewer->delegateNavigation = root.get();
        viewer->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
        root->present(viewer, false);
        // From here on animations follow the loop's clock, which is what lets a test stop at 14.9
        // seconds and find the bar still running. The presentation itself is not animated.
        platform::UIView::setAnimationMode(platform::UIAnimationMode::runLoopClock);
        step();
        ASSERT_NE(page(), nullptr);
    }
    // Runs what is queued on the main loop without moving the clock far.
    void step() {
        // Work done in one round can queue more work or layout, so one pass is not enough. Four
        // rounds move the clock by 4 milliseconds, which the timings in the tests have room for.
        for (int i = 0; i < 4; ++i) {
            loop().advance(0.001);
            platform::CATransaction::flush();
        }
    }
    // Moves the clock by `seconds` and then settles, so the real advance is 4 milliseconds longer
    // than asked.
    void wait(double seconds) {
        loop().advance(seconds);
        step();
    }
    // Asks the viewer afresh each time, because the visible page is a different cell once the
    // viewer has turned to another story. Don't hold the pointer across a page turn.
    IGStoryPreviewCell* page() { return viewer->visiblePage(); }
    bool closed() { return root->presentedViewController() == nullptr; }

    StripRecorder strip;
    std::shared_ptr<platform::UIViewController> root;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<IGStoryPreviewController> viewer;
};

TEST_F(StoryViewerTest, ImageVideoImageAdvanceAtFifteenSecondsAndAtTheVideosDuration) {
    open({viewerStory("7", {viewerSnap("1", false), viewerSnap("2", true), viewerSnap("3", false)})});
    EXPECT_EQ(page()->snapIndex(), 0);
    // With the steps of open() and wait() the bar stands at about 14.91 of 15 seconds here; the
    // next 0.2 seconds take it to about 15.11.
    wait(14.9);
    EXPECT_EQ(page()->snapIndex(), 0);
    wait(0.2);
    ASSERT_EQ(page()->snapIndex(), 1);
    EXPECT_EQ(page()->story()->lastPlayedSnapIndex, 1);

    auto* video = page()->getVideoView(1);
    ASSERT_NE(video, nullptr);
    // The video's 30 seconds are counted from when it plays, so the loading time is run off before
    // the clock is read.
    ASSERT_TRUE(loop().runUntil([&] { return video->isPlaying(); }, support::kWaitTimeoutSeconds));
    step();
    // 29.8 seconds stay just short of the asset's 30, and the 0.3 after them go just past it.
    wait(29.8);
    EXPECT_EQ(page()->snapIndex(), 1) << "a video snap lasts its asset's 30 seconds";
    wait(0.3);
    ASSERT_EQ(page()->snapIndex(), 2);
    wait(15.1);
    // The last snap has run out by now; this second lets the closing finish before closed() is
    // asked.
    wait(1);
    EXPECT_TRUE(closed()) << "the last snap of the last story closes the viewer";
    EXPECT_TRUE(strip.updated.empty()) << "only a story that is left for the next one is reported";
    EXPECT_EQ(strip.reorders, 1);
}

TEST_F(StoryViewerTest, ALongPressHoldsTheBarWhichThenContinuesWhereItStood) {
    open({viewerStory("7", {viewerSnap("1", false), viewerSnap("2", false)})});
    wait(5);
    // The handler is called directly with the recogniser's states: began holds the bar and ended
    // lets it go on.
    page()->didLongPressState(platform::UIGestureRecognizer::State::began);
    wait(30);
    EXPECT_EQ(page()->snapIndex(), 0);
    page()->didLongPressState(platform::UIGestureRecognizer::State::ended);
    EXPECT_FALSE(page()->isLongPressed) << "the press is over for an image snap";
    // 5 seconds before the press and 9.8 after it make about 14.8 of the 15, so the snap must
    // still be showing. The 30 seconds in between don't count, and 0.3 more end it.
    wait(9.8);
    EXPECT_EQ(page()->snapIndex(), 0);
    wait(0.3);
    EXPECT_EQ(page()->snapIndex(), 1);
}

TEST_F(StoryViewerTest, AfterTheBackgroundAnImageSnapRestartsForFiveSeconds) {
    open({viewerStory("7", {viewerSnap("1", false), viewerSnap("2", false)})});
    wait(10);
    platform::NotificationCenter::defaultCenter().post("UIApplicationDidEnterBackgroundNotification");
    // Read straight after the post with no step between, so the bar has to be emptied by the
    // notification itself. Since 10 of 15 seconds had passed, 5 would also be left over; the width
    // of 0 is what shows that the bar starts again.
    EXPECT_DOUBLE_EQ(page()->getProgressView(0)->frame().size.width, 0);
    wait(60);
    EXPECT_EQ(page()->snapIndex(), 0) << "nothing runs in the background";
    platform::NotificationCenter::defaultCenter().post("UIApplicationWillEnterForegroundNotification");
    // Counted from the return to the foreground: 4.9 seconds are short of the five and 0.2 more
    // pass them.
    wait(4.9);
    EXPECT_EQ(page()->snapIndex(), 0);
    wait(0.2);
    EXPECT_EQ(page()->snapIndex(), 1);
}

TEST_F(StoryViewerTest, TapsOnBothHalvesMoveBetweenSnapsAndStories) {
    open({viewerStory("7", {viewerSnap("1", false), viewerSnap("2", false)}),
          viewerStory("8", {viewerSnap("3", false)})});
    const double width = page()->bounds().size.width;
    // Tap points are in the scroll view's content, where snap n begins at n times the width. 0.75
    // of a width is the right half of snap 0 and moves forward; 1.25 widths is the left half of
    // snap 1 and moves back.
    page()->didTapSnapAt({width * 0.75, 300});
    EXPECT_EQ(page()->snapIndex(), 1);
    page()->didTapSnapAt({width + width * 0.25, 300});
    EXPECT_EQ(page()->snapIndex(), 0);
    wait(1);
    EXPECT_EQ(page()->snapIndex(), 0) << "the stopped bar does not move the page again";
    page()->didTapSnapAt({width * 0.75, 300});
    // Snap 1 is the last of its story, so a tap on its right half turns to the next story. The
    // second that follows covers the turn.
    page()->didTapSnapAt({width + width * 0.75, 300});
    wait(1);
    EXPECT_EQ(strip.updated, std::vector<int>{0}) << "the group that ended";
    ASSERT_EQ(viewer->nStoryIndex, 1);
    ASSERT_EQ(page()->story()->internalIdentifier, "8");
    // The content offset is where the snap in view begins, so adding a quarter of the width hits
    // its left half whichever snap the page is showing.
    page()->didTapSnapAt({page()->scrollview->contentOffset().x + width * 0.25, 300});
    wait(1);
    EXPECT_EQ(viewer->nStoryIndex, 0) << "back on the first snap of story 2 pages left";
    EXPECT_EQ(page()->snapIndex(), 1) << "story 1 reopens at the snap where it was left";
    page()->didTapSnapAt({page()->scrollview->contentOffset().x + width * 0.25, 300});
    EXPECT_EQ(page()->snapIndex(), 0);
    page()->didTapSnapAt({page()->scrollview->contentOffset().x + width * 0.25, 300});
    wait(1);
    EXPECT_TRUE(closed()) << "back on the first snap of the first story closes";
}

TEST_F(StoryViewerTest, TheLastSnapPagesToTheNextStoryThenCloses) {
    open({viewerStory("7", {viewerSnap("1", false)}), viewerStory("8", {viewerSnap("3", false)})});
    wait(15.1);
    // Gives the turn to the second story time to finish before the visible page is read.
    wait(0.5);
    ASSERT_EQ(viewer->nStoryIndex, 1);
    ASSERT_EQ(page()->story()->internalIdentifier, "8");
    EXPECT_EQ(strip.updated, std::vector<int>{0});
    EXPECT_EQ(strip.viewed, std::vector<int>{0});
    EXPECT_EQ(strip.reorders, 1);
    // At most about 14.6 seconds have passed since the first story ended, so the second is still
    // inside its 15. The 1.5 seconds after this carry it over the end.
    wait(14);
    EXPECT_FALSE(closed());
    wait(1.5);
    wait(1);
    EXPECT_TRUE(closed()) << "the next story plays its 15 seconds, then the viewer closes";
    // One reorder came from leaving the first story and the second from closing.
    EXPECT_EQ(strip.reorders, 2);
}

// The logged events of `name`, with their parameters.
std::vector<platform::ServiceParameters> eventsNamed(const std::string& name) {
    // Parameters are copied out in the order calls() gives them, so index 0 is the first match.
    std::vector<platform::ServiceParameters> found;
    for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
        if (call.name == name) {
            found.push_back(call.parameters);
        }
    }
    return found;
}

std::string text(const platform::ServiceParameters& parameters, const std::string& key) {
    const auto found = parameters.find(key);
    const auto* value = found != parameters.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value ? *value : "<none>";
}

// In line-up mode the viewer reports the end of the line-up once, as it closes after the last
// snap, naming the last snap of the last story; the line-up strip hands over no story groups, so
// the programme is unknown.
TEST_F(StoryViewerTest, ALineUpViewerReportsTheLastSnapOfTheLastStoryOnceWhenItCloses) {
    // The flag is set through `configure`, before the viewer is presented.
    open({viewerStory("7", {viewerSnap("1", false)}),
          viewerStory("8", {viewerSnap("3", false), viewerSnap("4", false)})},
         0, [](IGStoryPreviewController& lineUp) { lineUp.isStoryLineUp = true; });
    wait(15.1);
    wait(0.5);
    ASSERT_EQ(viewer->nStoryIndex, 1);
    EXPECT_TRUE(eventsNamed("complete_content").empty()) << "a story left for the next is not the end";
    // The second story has two snaps, so two waits of 15.1 seconds play it out and the last second
    // covers the closing.
    wait(15.1);
    wait(15.1);
    wait(1);
    ASSERT_TRUE(closed());
    const auto completed = eventsNamed("complete_content");
    // Asserted and not merely expected, because the lines below index into the list.
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(text(completed[0], "content_id"), "4");
    EXPECT_EQ(text(completed[0], "content_name"), "Snap 4");
    EXPECT_EQ(text(completed[0], "program_id"), "0");
    EXPECT_EQ(text(completed[0], "program_name"), "N/A");
    EXPECT_EQ(text(completed[0], "genre_id_level_1"), "not_available");
}

// A home story's video snap starts a video-quality session for the story group's item; a line-up
// viewer, which has no story groups, starts none.
TEST_F(StoryViewerTest, AVideoSnapOfAHomeStoryStartsAVideoQualitySession) {
    // The ids in this group agree with the story opened below: programme 101 is story "101", and
    // detail 12 is snap "12" with the same stream.
    const auto group = storytest::storyGroup(R"({"__typename":"StoryData","title":"Harbour Lights",
        "identifier":"story-1","program_id":101,"program_img":"program/portrait/101.jpg","story_type":"program",
        "story":[{"__typename":"StoryDetail","bg_type":"image","deeplink":null,"id":12,
                  "link_video":")" + kViewerVideo +
                                             R"(","permalink":null,"program_id":101,
                  "program_title":"Harbour Lights","program_img":null,"release_date":null,"story_type":"video",
                  "story_img":"story/12.jpg","title":"Harbour Lights, part 2","type":"program","color_code":null}]})");
    for (const bool lineUp : {false, true}) {
        SCOPED_TRACE(lineUp ? "line-up" : "home story");
        // The home story runs first, so without this the line-up round would find the session that
        // round had requested.
        platform::VideoQualityService::shared().clearCalls();
        open({viewerStory("101", {viewerSnap("12", true)})}, 0, [&](IGStoryPreviewController& shown) {
            shown.isStoryLineUp = lineUp;
            if (!lineUp) {
                shown.storiesDataModel = std::vector<graphql::StoryData>{group};
            }
        });
        auto* video = page()->getVideoView(0);
        ASSERT_NE(video, nullptr);
        // Both rounds wait for playback, so a missing session in the line-up round can't be put
        // down to a video that had not started.
        ASSERT_TRUE(loop().runUntil([&] { return video->isPlaying(); }, support::kWaitTimeoutSeconds));
        step();
        const auto requested = platform::VideoQualityService::shared().lastCall("reportPlaybackRequested");
        // Compares two truth values: a request must be there for the home story and must be absent
        // for the line-up. The parameters are read only when there is one.
        ASSERT_EQ(requested.has_value(), !lineUp);
        if (requested) {
            EXPECT_EQ(text(requested->parameters, "Conviva.assetName"), "Harbour Lights, part 2");
            EXPECT_EQ(text(requested->parameters, "section_page"), "story");
            EXPECT_EQ(text(requested->parameters, "program_name"), "Harbour Lights");
        }
        // The viewer has to be gone before the next round, because open() presents another one on
        // the same root.
        viewer->dismissViewer();
        wait(1);
        ASSERT_TRUE(closed());
        viewer.reset();
    }
}

TEST_F(StoryViewerTest, AFifteenSnapStoryTimesSnapTwelve) {
    std::vector<std::shared_ptr<IGSnap>> snaps;
    for (int i = 0; i < 15; ++i) {
        snaps.push_back(viewerSnap(std::to_string(100 + i), false));
    }
    open({viewerStory("9", snaps)});
    const double width = page()->bounds().size.width;
    // Twelve taps lead from snap 0 to snap 12. The offset is read again for each, so every tap
    // lands on the right half of the snap then in view. The clock doesn't move between them.
    for (int i = 0; i < 12; ++i) {
        page()->didTapSnapAt({page()->scrollview->contentOffset().x + width * 0.75, 300});
    }
    ASSERT_EQ(page()->snapIndex(), 12);
    // Asking for the track of snap 12 returns the very view that is the bar of snap 1. The timing
    // below has to hold even with that overlap.
    EXPECT_EQ(page()->getProgressIndicatorView(12), page()->getProgressView(1))
        << "tags meet from snap 11 on";
    // No time passed during the taps, so snap 12 has its full 15 seconds from here.
    wait(14.9);
    EXPECT_EQ(page()->snapIndex(), 12);
    wait(0.2);
    EXPECT_EQ(page()->snapIndex(), 13);
}

TEST_F(StoryViewerTest, ClickHereOpensTheSnapsContentThroughTheStrip) {
    auto snap = viewerSnap("55", false, SwipeType::PROGRAM);
    // Set before opening, and expected back unchanged in the entity the strip receives.
    snap->permalink = "https://www.orvo.example/program/101";
    open({viewerStory("101", {snap})});
    auto button = page()->clickHereButton;
    ASSERT_NE(button->superview(), nullptr);
    EXPECT_EQ(button->frame().size, (platform::CGSize{94, 30}));
    // The button's centre lies 40 points above the page's lower edge.
    EXPECT_DOUBLE_EQ(button->center().y, page()->bounds().size.height - 40);
    button->sendActions(platform::touchUpInside);
    wait(1);
    EXPECT_TRUE(closed());
    ASSERT_EQ(strip.opened.size(), 1u);
    // The texts "55" of the snap and "101" of the story arrive as numbers, and the swipe type
    // PROGRAM arrives as the text "program".
    EXPECT_EQ(strip.opened[0].contentId, 55);
    EXPECT_EQ(strip.opened[0].programId, 101);
    EXPECT_EQ(strip.opened[0].contentType, "program");
    EXPECT_EQ(strip.opened[0].permalink, "https://www.orvo.example/program/101");
}

// The page as a person sees it: the picture under the bars, the author and the action button.
// ORVO_STORY_VIEWER_PNG=path writes the screen as a picture.
TEST_F(StoryViewerTest, APageShowsItsPictureUnderTheBarsWithTheAuthorAndTheAction) {
    std::ifstream in(ORVO_SOURCE_DIR "/demo-service/fixtures/images/posters/poster-2.jpg", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration. The file is opened as binary so that the bytes reach the decoder unchanged.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto snap = viewerSnap("11", false, SwipeType::PROGRAM);
    // Takes the place of the small picture viewerSnap() stored under this key, and must happen
    // before the viewer opens.
    IGCache::shared().insert(IGURLSession::encodedAddress(snap->url), platform::UIImage::decode(bytes));
    snap->colorCode = "#282828";
    auto story = viewerStory("101", {snap, viewerSnap("12", false), viewerSnap("13", false)});
    // Replaces the names viewerStory() took from the snap titles, so the header can't pass by
    // showing "Snap 11".
    story->user->name = {"", "Harbour Lights", "Harbour Lights", "Harbour Lights"};
    std::ifstream avatar(ORVO_SOURCE_DIR "/demo-service/fixtures/images/avatars/avatar-1.png",
                         std::ios::binary);
    story->user->picture = "https://static.orvo.example/images/100program/portrait/101.jpg";
    IGCache::shared().insert(IGURLSession::encodedAddress(story->user->picture),
                             platform::UIImage::decode(std::string((std::istreambuf_iterator<char>(avatar)),
                                                                   std::istreambuf_iterator<char>())));
    open({story});
    wait(6);
    EXPECT_EQ(page()->storyHeaderView->snaperNameLabel->text(), "Harbour Lights");
    // Three snaps with two views each make 6.
    EXPECT_EQ(page()->storyHeaderView->getProgressView().subviews().size(), 6u)
        << "a track and a bar per snap";
    EXPECT_NE(page()->clickHereButton->superview(), nullptr);
    // Without the variable nothing is drawn and the test ends with the checks above. An empty text
    // from writePng is taken as success.
    if (const char* path = std::getenv("ORVO_STORY_VIEWER_PNG")) {
        platform::ViewRenderer renderer;
        EXPECT_EQ(renderer.writePng(renderer.renderScreen(), path), "");
    }
}

// Names of everything logged so far, in order. Tests take this list before an action and compare
// it with the one after.
std::vector<std::string> loggedEvents() {
    std::vector<std::string> names;
    for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
        names.push_back(call.name);
    }
    return names;
}

TEST_F(StoryViewerTest, PageSwipesAreOnlyReportedWithTheStorysFirstSnap) {
    open({viewerStory("7", {viewerSnap("1", false), viewerSnap("2", false)}),
          viewerStory("8", {viewerSnap("3", false)})});
    const double width = page()->bounds().size.width;
    // Moves to snap 1 first, so that a swipe which wrongly stepped back would show as snap 0.
    page()->didTapSnapAt({page()->scrollview->contentOffset().x + width * 0.75, 300});
    ASSERT_EQ(page()->snapIndex(), 1);
    // Taken once for both strokes. In the second round the size check already holds because of the
    // first event, and the name of the last event is what proves the new one.
    const auto before = loggedEvents().size();
    const struct {
        // A pointer to member, so each round takes the recogniser from the page visible at that
        // moment.
        std::shared_ptr<platform::UISwipeGestureRecognizer> IGStoryPreviewCell::*recogniser;
        platform::UISwipeGestureRecognizerDirection stroke;
        const char* event;
    } cases[] = {
        {&IGStoryPreviewCell::swipeLeftgesture, platform::swipeDirectionLeft, "homepage_story_swipe_next"},
        {&IGStoryPreviewCell::swipeRightgesture, platform::swipeDirectionRight,
         "homepage_story_swipe_previous"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        ASSERT_TRUE((page()->*c.recogniser)->simulateSwipe(c.stroke));
        step();
        const auto events = loggedEvents();
        ASSERT_GT(events.size(), before);
        EXPECT_EQ(events.back(), c.event);
        EXPECT_EQ(page()->snapIndex(), 1) << "a swipe changes no snap";
        EXPECT_EQ(viewer->nStoryIndex, 0) << "nor the story";
    }
    EXPECT_FALSE(page()->swipeLeftgesture->simulateSwipe(platform::swipeDirectionDown));
}

TEST_F(StoryViewerTest, ASwipeDownClosesSilentlyAndStopsTheBars) {
    open({viewerStory("7", {viewerSnap("1", false)}), viewerStory("8", {viewerSnap("3", false)})});
    auto* bar = page()->getProgressView(0);
    ASSERT_NE(bar, nullptr);
    const auto before = loggedEvents();
    ASSERT_TRUE(viewer->dismissGesture->simulateSwipe(platform::swipeDirectionDown));
    wait(1);
    EXPECT_TRUE(closed());
    EXPECT_EQ(loggedEvents(), before) << "no event for a swipe down";
    EXPECT_TRUE(strip.updated.empty());
    EXPECT_EQ(strip.reorders, 0) << "the strip hears nothing";
    // Longer than the snap's 15 seconds. The test still holds the viewer and the recorder, so a
    // bar left running would reach its end and be reported.
    wait(20);
    EXPECT_TRUE(strip.updated.empty()) << "the stopped bar does not move the story on";
    EXPECT_FALSE(viewer->dismissGesture->simulateSwipe(platform::swipeDirectionLeft));
}

TEST_F(StoryViewerTest, PagesTurnLikeTheFacesOfACube) {
    open({viewerStory("7", {viewerSnap("1", false)}), viewerStory("8", {viewerSnap("3", false)})});
    auto* layout = dynamic_cast<AnimatedCollectionViewLayout*>(
        viewer->snapsCollectionView->collectionViewLayout().get());
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(layout->animator, nullptr);
    auto& list = *viewer->snapsCollectionView;
    const double width = list.bounds().size.width;
    // Scrolls the list to `scrolled` and returns the item and middle offset of each page the
    // layout places in the visible bounds. The length of the result therefore also tells how many
    // pages are in view.
    const auto offsets = [&](double scrolled) {
        list.setContentOffset({scrolled, 0});
        std::vector<std::pair<int, double>> middle;
        for (const auto& attributes : layout->layoutAttributesForElements(list.bounds())) {
            const auto* animated =
                dynamic_cast<const AnimatedCollectionViewLayoutAttributes*>(attributes.get());
            // The lambda returns a value, so a fatal ASSERT can't be used here; the null check
            // below does the guarding.
            EXPECT_NE(animated, nullptr) << "every element is animated";
            if (animated != nullptr) {
                middle.emplace_back(animated->indexPath.item, animated->middleOffset);
            }
        }
        return middle;
    };
    using Offsets = std::vector<std::pair<int, double>>;
    EXPECT_EQ(offsets(0), (Offsets{{0, 0.0}})) << "the page in view stands still";
    // Offsets are distances from the middle of the view in page widths. Scrolled by half a width,
    // page 0 lies half a page to the left (-0.5) and page 1 half a page to the right (0.5).
    EXPECT_EQ(offsets(width / 2), (Offsets{{0, -0.5}, {1, 0.5}})) << "half-way: leaving and arriving";
    step();
    // Forces a layout pass at the half-way position, so that the cells carry the turned attributes
    // before their layers are read.
    list.setNeedsLayout();
    list.layoutIfNeeded();
    auto* arriving = list.cellForItem({0, 1});
    ASSERT_NE(arriving, nullptr);
    EXPECT_FALSE(arriving->contentView()->layer()->transform().isIdentity()) << "the arriving face is turned";
    // x = 0 is the arriving page's left edge and y = 0.5 the middle of its height.
    EXPECT_EQ(arriving->contentView()->layer()->anchorPoint(), (platform::CGPoint{0, 0.5}))
        << "about the edge it shares with the leaving page";
    wait(0.5);
    EXPECT_EQ(offsets(width), (Offsets{{1, 0.0}}));
}

TEST(StorySnapContent, ContentItemTable) {
    // The snap has both a swipe value and an address, so the table shows which one becomes the
    // link. The channel ends up in the item's url.
    IGSnap lineUp;
    lineUp.internalIdentifier = "x1";
    lineUp.swipeType = SwipeType::EPISODE;
    lineUp.swipeValue = "https://www.orvo.example/episode/9";
    lineUp.url = "https://cdn/story.jpg";
    lineUp.channel = "ch";
    const auto item = IGStoryPreviewCell::contentFor(lineUp, nullptr);
    EXPECT_FALSE(item.contentId) << "an identifier that is no integer";
    EXPECT_EQ(item.programId, 0) << "no story";
    EXPECT_EQ(item.link, "https://www.orvo.example/episode/9") << "a line-up snap's swipe value";
    EXPECT_EQ(item.url, "ch");
    EXPECT_EQ(item.actionType, "episode");

    IGSnap story;
    story.url = "https://cdn/a.jpg";
    // Here a story is given but it has no identifier, unlike the first case, where there is no
    // story and the programme id is 0.
    IGStory noId;
    const auto storyItem = IGStoryPreviewCell::contentFor(story, &noId);
    EXPECT_EQ(storyItem.link, "https://cdn/a.jpg") << "story snaps keep their address";
    EXPECT_FALSE(storyItem.programId);
}

} // namespace
} // namespace orvo
