// The feed's eight requests on the wire, and what the feed shows for each kind of answer.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoCellActions.hpp"
#include "Classes/UGC/TalentVideo/VideoCellPlayback.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewCell.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentInteractor.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentPresenter.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Classes/UGC/TalentVideo/VoteAddress.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/IconSnackbar.hpp"
#include "ShortVideoFixtures.hpp"
#include "platform/uikit/MessageView.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIImageView.hpp"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;
using testing::shortVideoBody;

// Searches depth first below the root; the root itself is not compared. The first view with the
// identifier ends the search, so if it has another type the result is null, even when a later view
// would fit.
template <typename View> const View* findView(platform::UIView& root, const std::string& identifier) {
    for (const auto& child : root.subviews()) {
        if (child->accessibilityIdentifier() == identifier) {
            return dynamic_cast<const View*>(child.get());
        }
        if (const auto* found = findView<View>(*child, identifier)) {
            return found;
        }
    }
    return nullptr;
}

// Counts what reaches the presenter's side, so the interactor can be driven alone.
class CountingOutput : public VideoTalentInteractorOutputProtocol {
public:
    // Counts an answer whatever its outcome, so a test can wait for a request to finish without
    // caring whether it succeeded.
    int answers = 0;
    void followAnswered(std::int64_t, bool, ApiOutcome<VideoTalentEntity>) override { ++answers; }
    void viewAnswered(std::int64_t, ApiOutcome<VideoViewEntity>) override { ++answers; }
    void likeAnswered(std::int64_t, const std::string&, ApiOutcome<VideoLikeEntity>) override { ++answers; }
    void videosAnswered(ApiOutcome<VideoTalentEntity>) override { ++answers; }
    void videoAnswered(ApiOutcome<VideoTalentEntityObject>) override { ++answers; }
};

class VideoTalentFeedTest : public support::AppServiceFixture {
protected:
    // The two tokens have different values so that the Authorization header shows which one a
    // request used. The stored profile supplies the voter's ID, 77 unless a test passes another.
    void signIn(std::int64_t userID = 77) {
        Defaults::set(DefaultsKeys::token, std::string("session-token"));
        Defaults::set(DefaultsKeys::loginNew, std::string("login-new-token"));
        ProfileModel profile;
        profile.data = DataProfileModel{};
        profile.data->id = userID;
        ProfileStore::write(profile);
    }

    // Every video the feed shows is reported to the measurement service, which uploads its events.
    void allowMeasurement() { demo().addRoute("POST", "/api/", Response::jsonText("{}")); }

    // The requests to the short-video service (the cells' players fetch their streams beside them).
    std::vector<demo_service::RecordedRequest> apiRequests() {
        std::vector<demo_service::RecordedRequest> found;
        for (const auto& request : demo().requests()) {
            // rfind with position 0 can match just at the start, so this is a prefix test that
            // does not scan the rest of the path.
            if (request.path.rfind("/ugc-vote/", 0) == 0) {
                found.push_back(request);
            }
        }
        return found;
    }

    bool runUntilApiRequests(std::size_t count, double seconds = support::kWaitTimeoutSeconds) {
        // The log is filtered again on each check, so the players' stream fetches and the
        // measurement uploads cannot satisfy the count.
        return loop().runUntil([&] { return apiRequests().size() >= count; }, seconds);
    }

    // A feed opened on `source`, its view loaded, the loop run until `requests` were logged.
    std::shared_ptr<VideoTalentViewController> openFeed(std::string source, std::int64_t id = 7,
                                                        std::size_t requests = 2) {
        // Clears the log first, so a test that opens several feeds sees just the requests of the
        // latest one. Two requests are awaited by default: the list, then the view count of the
        // video that shows. Callers whose answer holds no video pass 1, as no view follows.
        demo().clearRequests();
        allowMeasurement();
        VideoTalentInput input;
        input.videoID = id;
        input.videoType = std::move(source);
        auto feed = ModuleBuilder::createVideoTalentModule(std::move(input));
        feed->loadViewIfNeeded();
        // The result is dropped here, so a feed that sends fewer requests does not fail at this
        // point; the caller's own checks have to notice.
        runUntilApiRequests(requests, support::kWaitTimeoutSeconds);
        // Lets the answers reach the feed before the caller reads its labels.
        drain();
        return feed;
    }

    VideoCollectionViewCell& cellInView(VideoTalentViewController& feed) {
        auto* cell = feed.visibleCell();
        EXPECT_TRUE(cell);
        return *cell;
    }

    std::string labelText(VideoTalentViewController& feed, const std::string& identifier) {
        const auto* label = findView<platform::UILabel>(*feed.view(), identifier);
        // The marker keeps a label that is not there apart from one whose text is empty.
        return label ? label->text() : "<none>";
    }

    // The name of the icon the snackbar shows, if it shows one.
    std::string snackbarIcon(VideoTalentViewController& feed) {
        const auto* icon = findView<platform::UIImageView>(*feed.view(), kSnackbarIconIdentifier);
        // A missing icon view and an icon view without an image give the same marker.
        return icon && icon->image() ? icon->image()->name() : "<none>";
    }
};

TEST_F(VideoTalentFeedTest, TheEightRequestsOnTheWire) {
    struct Case {
        std::string name;
        // Each case drives the interactor alone, with no feed, cells or players around it.
        std::function<void(VideoTalentInteractor&)> send;
        std::string method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> query;
        std::string body;
        // Has an effect in the signed-in pass alone; signed out, no request may carry a token.
        // Follow, unfollow and like use the "loginNew" token, the other five the session token.
        bool loginNewHeader; // signed in: "loginNew" rather than "token"
    };
    const std::vector<Case> cases = {
        {"follow",
         [](auto& i) { i.requestFollow(500); },
         "POST",
         "/ugc-vote/api/v1/user/follow",
         {},
         R"({"follow_to":500})",
         true},
        {"unfollow",
         [](auto& i) { i.requestUnfollow(500); },
         "POST",
         "/ugc-vote/api/v1/user/unfollow",
         {},
         R"({"follow_to":500})",
         true},
        {"view",
         [](auto& i) { i.requestView(901); },
         "POST",
         "/ugc-vote/api/v1/competition/views",
         {},
         R"({"video_id":901})",
         false},
        {"like",
         [](auto& i) { i.requestLike(901, "like"); },
         "POST",
         "/ugc-vote/api/v1/competition/likes",
         {},
         R"({"video_id":901,"type":"like"})",
         true},
        {"competition",
         [](auto& i) { i.requestCompetitionVideos(7, 1, 100); },
         "GET",
         "/ugc-vote/api/v1/competition/7/videos",
         {{"page", "1"}, {"length", "100"}},
         "",
         false},
        {"user",
         [](auto& i) { i.requestUserVideos(500, 1, 100); },
         "GET",
         "/ugc-vote/api/v1/user/user-videos",
         {{"user_id", "500"}, {"page", "1"}, {"length", "100"}},
         "",
         false},
        {"search with a hostile text",
         [](auto& i) { i.requestSearchVideos("a&b=c #1", 0, 100); },
         "GET",
         "/ugc-vote/api/v1/search/videos",
         {{"q", "a&b=c #1"}, {"page", "0"}, {"length", "100"}},
         "",
         false},
        {"play",
         [](auto& i) { i.requestPlayVideo(901); },
         "GET",
         "/ugc-vote/api/v1/play",
         {{"video_id", "901"}},
         "",
         false},
    };
    for (bool signedIn : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + (signedIn ? " signed in" : " signed out"));
            // Drops the tokens of the previous round; without this a signed-out case could still
            // find one.
            forgetStores();
            if (signedIn) {
                signIn();
            }
            demo().clearRequests();
            auto output = std::make_shared<CountingOutput>();
            VideoTalentInteractor interactor;
            interactor.output = output;
            c.send(interactor);
            // The interactor is a local, so the test waits for its answer before the case ends.
            // What the answer says does not matter here.
            ASSERT_TRUE(loop().runUntil([&] { return output->answers == 1; }, support::kWaitTimeoutSeconds));
            const auto requests = demo().requests();
            // The unfiltered log is used on purpose: with no feed around it, the interactor must
            // send this one request and nothing else.
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].method, c.method);
            EXPECT_EQ(requests[0].path, c.path);
            for (const auto& [name, value] : c.query) {
                // The value is compared after decoding. For the search text "a&b=c #1" this proves
                // the escaping: a raw "&" would end the value at "a", and a raw "#" would cut the
                // query off.
                EXPECT_EQ(requests[0].queryValue(name), value) << name;
            }
            if (!c.body.empty()) {
                // Both sides are parsed, so spacing and the order of keys make no difference.
                EXPECT_EQ(boost::json::parse(requests[0].body), boost::json::parse(c.body));
            }
            // Signed out, the header must be absent altogether, not present with an empty value.
            const std::optional<std::string> expected =
                !signedIn
                    ? std::nullopt
                    : std::optional<std::string>(c.loginNewHeader ? "login-new-token" : "session-token");
            EXPECT_EQ(requests[0].header("Authorization"), expected);
        }
    }
}

// The body decides more than the status: a 500 that carries a readable page still shows its four
// videos. An empty page and the 404 bring up the empty state, while answers that cannot be read
// and a lost connection leave the feed without videos and without that state.
TEST_F(VideoTalentFeedTest, WhatACompetitionFeedShowsForEachAnswer) {
    struct Case {
        std::string name;
        Response answer;
        std::size_t shown; // videos in the feed
        bool empty;        // the empty state and its close button
    };
    const std::vector<Case> cases = {
        {"a full page", Response::jsonText(shortVideoBody("videos-page.json")), 4, false},
        {"an empty page", Response::jsonText(shortVideoBody("videos-empty.json")), 0, true},
        {"a 404 without data", Response::jsonText(shortVideoBody("videos-not-found.json"), 404), 0, true},
        {"a 500 whose body decodes", Response::jsonText(shortVideoBody("videos-page.json"), 500), 4, false},
        {"likes as a number", Response::jsonText(shortVideoBody("videos-likes-number.json")), 0, false},
        {"meta without pagination", Response::jsonText(R"({"data":[],"meta":{}})"), 0, false},
        {"an HTML error page", Response::text("<html>busy</html>", 503, "text/html"), 0, false},
        {"a reset connection", Response::jsonText("{}").withFault(Fault::reset), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's answer for the same path before the new one is added.
        demo().clearRoutes();
        demo().addRoute("GET", "/ugc-vote/api/v1/competition/7/videos", c.answer);
        demo().addRoute("POST", "/ugc-vote/api/v1/competition/views",
                        Response::jsonText(shortVideoBody("video-view.json")));
        // A feed with videos sends the list request and then a view count. One without videos
        // sends the list request alone, and waiting for a second would run into the timeout.
        auto feed = openFeed("competition", 7, c.shown ? 2 : 1);

        EXPECT_EQ(feed->numberOfItems(), static_cast<std::int64_t>(c.shown));
        // The empty state and the close button come and go together, so both follow the same flag.
        EXPECT_EQ(!feed->errorView->isHidden(), c.empty);
        EXPECT_EQ(!feed->closeButton->isHidden(), c.empty);
        if (c.shown) {
            EXPECT_EQ(labelText(*feed, "feed.description"), "My first routine");
            EXPECT_EQ(labelText(*feed, "feed.likes"), "10");
            // Each video that comes into view is counted once.
            EXPECT_EQ(apiRequests().back().path, "/ugc-vote/api/v1/competition/views");
        }
    }
}

// The type string picks the request. "video" plays a single ID and "home" uses the list handed
// over with the input, while a text such as "dance moves" is itself the search query.
TEST_F(VideoTalentFeedTest, SourcesPickTheirRequest) {
    demo().addRoute("GET", "/ugc-vote/api/v1/search/videos",
                    Response::jsonText(shortVideoBody("videos-page.json")));
    demo().addRoute("GET", "/ugc-vote/api/v1/play", Response::jsonText(shortVideoBody("video-one.json")));
    demo().addRoute("POST", "/ugc-vote/api/v1/competition/views", Response::jsonText("{}"));

    auto search = openFeed("dance moves");
    ASSERT_GE(apiRequests().size(), 1u);
    EXPECT_EQ(apiRequests()[0].queryValue("q"), "dance moves");
    // Search pages are asked for from 0, unlike the competition list.
    EXPECT_EQ(apiRequests()[0].queryValue("page"), "0");

    demo().clearRequests();
    auto single = openFeed("video", 901);
    // The ID given to the feed is read as a video here, whereas for a competition feed it names
    // the competition.
    EXPECT_EQ(apiRequests()[0].queryValue("video_id"), "901");
    EXPECT_EQ(single->numberOfItems(), 1);
    EXPECT_EQ(labelText(*single, "feed.description"), "Rainy day moves");

    demo().clearRequests();
    allowMeasurement();
    VideoTalentInput input;
    input.videoType = "home";
    input.videoIndex = 3;
    auto list = kits::json::decode<VideoTalentEntity>(shortVideoBody("videos-page.json"));
    // With the list supplied there is nothing to fetch, so the first request on the wire is
    // already the view count.
    input.videoMetadata = *list.value().data;
    auto home = ModuleBuilder::createVideoTalentModule(std::move(input));
    home->loadViewIfNeeded();
    ASSERT_TRUE(runUntilApiRequests(1, support::kWaitTimeoutSeconds));
    EXPECT_EQ(apiRequests()[0].path, "/ugc-vote/api/v1/competition/views");
    // The page's videos start at 900, so row 3 is video 903. The rows before it were skipped over,
    // not shown, and must not be counted.
    EXPECT_EQ(apiRequests()[0].body, R"({"video_id":903})") << "only the video in view is counted";
    EXPECT_EQ(home->currentRow(), 3);
    EXPECT_EQ(labelText(*home, "feed.description"), "Mirror practice");
}

// A feed opened on the fourth video of a list grows once it is open (the section's header hides
// above it): it shows that video whole at the new height, not the feed stopped between two.
TEST_F(VideoTalentFeedTest, AFeedThatGrowsKeepsShowingItsVideoWhole) {
    demo().addRoute("POST", "/ugc-vote/api/v1/competition/views", Response::jsonText("{}"));
    allowMeasurement();
    VideoTalentInput input;
    input.videoType = "home";
    input.videoIndex = 3;
    input.videoMetadata =
        *kits::json::decode<VideoTalentEntity>(shortVideoBody("videos-page.json")).value().data;
    auto feed = ModuleBuilder::createVideoTalentModule(std::move(input));
    // The height is set before the feed loads, so the fourth video is first placed for 726 points.
    feed->view()->setFrame({0, 0, 390, 726});
    feed->loadViewIfNeeded();
    ASSERT_TRUE(runUntilApiRequests(1, support::kWaitTimeoutSeconds));
    drain();
    auto* videos = findView<platform::UICollectionView>(*feed->view(), "feed.videos");
    ASSERT_NE(videos, nullptr);
    feed->view()->layoutIfNeeded();
    // Rows are as tall as the feed, so row 3 starts at 3 * 726 = 2178.
    EXPECT_EQ(videos->contentOffset().y, 3 * 726);
    feed->view()->setFrame({0, 0, 390, 797});
    feed->view()->layoutIfNeeded();
    EXPECT_EQ(videos->bounds().size.height, 797);
    // The offset must move with the row height, to 3 * 797 = 2391. Left at 2178 it would sit about
    // 2.73 rows down, showing the end of the third video and the start of the fourth.
    EXPECT_EQ(videos->contentOffset().y, 3 * 797);
    // The resize must not count as a scroll to a neighbouring video.
    EXPECT_EQ(feed->currentRow(), 3);
    EXPECT_EQ(labelText(*feed, "feed.description"), "Mirror practice");
}

// A tap changes the cell at once, before the service has answered. The answer then either lets the
// change stand or puts the old state back, so each case checks the cell twice: right after the tap
// and after the loop has drained.
TEST_F(VideoTalentFeedTest, LikesAndFollowsShowTheAnswerOrPutTheCellBack) {
    struct Case {
        std::string name;
        bool follow; // else like
        Response answer;
        std::string snackbar;
        bool kept;                   // the change stays
        std::string icon = "<none>"; // beside the snackbar's text
    };
    // A refusal that can be read shows its own message. One that cannot be read, or a lost
    // connection, undoes the change without a snackbar. Icons go with the like messages; the
    // follow messages have none.
    const std::vector<Case> cases = {
        {"liked", false, Response::jsonText(shortVideoBody("video-like.json")), "Liked Video", true,
         "ic_ugc_add_like"},
        {"a like answer without data", false, Response::jsonText("{}"), "Unliked Video", true, "ic_ugc_love"},
        {"a refused like", false, Response::statusBlock(409, 409, "Voting closed", ""), "Voting closed",
         false},
        {"a like that does not read", false, Response::text("oops", 502), "<none>", false},
        {"a like on a reset connection", false, Response::jsonText("{}").withFault(Fault::reset), "<none>",
         false},
        {"followed (201)", true, Response::jsonText(shortVideoBody("follow-created.json"), 201),
         "User has been followed", true},
        {"a follow answered 200", true, Response::statusBlock(200, 200, "Followed already", ""),
         "Followed already", true},
        {"a refused follow", true, Response::jsonText(shortVideoBody("follow-refused.json"), 409),
         "You already follow this user", false},
        {"a follow on a reset connection", true, Response::jsonText("{}").withFault(Fault::reset), "<none>",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetStores();
        // Has to come after forgetStores, which clears the sign-in too. Without a user the tap
        // would open a dialog and send nothing.
        signIn();
        demo().clearRoutes();
        demo().addRoute("GET", "/ugc-vote/api/v1/competition/7/videos",
                        Response::jsonText(shortVideoBody("videos-page.json")));
        demo().addRoute("POST", "/ugc-vote/api/v1/competition/views", Response::jsonText("{}"));
        // Both actions get the same answer, and the case's follow flag decides which button is
        // pressed and so which route is used.
        demo().addRoute("POST", "/ugc-vote/api/v1/competition/likes", c.answer);
        demo().addRoute("POST", "/ugc-vote/api/v1/user/follow", c.answer);
        auto feed = openFeed("competition");
        feed->scrollTo(1); // Bayu's video: not liked, author not followed
        // Drops the requests of opening the feed, so that the wait after the tap does not count
        // them.
        demo().clearRequests();

        auto& cell = cellInView(*feed);
        (c.follow ? cell.outlets().videoFollowButton : cell.outlets().likeButton)
            ->sendActions(platform::touchUpInside);
        // The loop has not run since the tap, so this is the change made ahead of the answer: the
        // follow button hides, or the likes go from 11 to 12.
        EXPECT_EQ(cell.outlets().videoFollowButton->isHidden(), c.follow);
        EXPECT_EQ(labelText(*feed, "feed.likes"), c.follow ? "11" : "12");
        ASSERT_TRUE(runUntilApiRequests(1, support::kWaitTimeoutSeconds));
        drain();

        EXPECT_EQ(labelText(*feed, kSnackbarMessageIdentifier), c.snackbar);
        EXPECT_EQ(snackbarIcon(*feed), c.icon);
        // Cases without a snackbar skip the layout checks; the text check above has already
        // settled whether one should be there.
        if (const auto* bar = findView<platform::MessageView>(*feed->view(), kSnackbarIdentifier)) {
            // Flush with the bottom and the sides, square, the message 16 points in (after the icon).
            const auto screen = feed->view()->bounds();
            EXPECT_EQ(bar->frame().origin.x, 0);
            EXPECT_EQ(bar->frame().size.width, screen.size.width);
            EXPECT_EQ(bar->frame().origin.y + bar->frame().size.height, screen.size.height);
            EXPECT_EQ(bar->layer()->cornerRadius(), 0);
            // The space the icon takes before the message: 28 points for one icon, 24 for the
            // other and none without an icon. The text therefore starts at 44, 40 or 16.
            const double icon = c.icon == "ic_ugc_add_like" ? 28 : c.icon == "ic_ugc_love" ? 24 : 0;
            EXPECT_EQ(bar->messageLabel()->frame().origin.x, 16 + icon);
            EXPECT_EQ(bar->messageLabel()->frame().origin.x + bar->messageLabel()->frame().size.width,
                      screen.size.width - 12);
            const auto message = bar->messageLabel()->frame();
            // The label's frame is relative to the bar, so the bar's own origin is added before
            // comparing with the screen. The bar may reach the bottom edge, but its text may not
            // enter the safe area inset.
            EXPECT_LE(bar->frame().origin.y + message.origin.y + message.size.height,
                      screen.size.height - feed->view()->safeAreaInsets().bottom)
                << "the message stays above the home indicator";
        }
        if (c.follow) {
            // A follow that stands keeps the button hidden; a refused one brings it back so the
            // user can try again.
            EXPECT_EQ(cell.outlets().videoFollowButton->isHidden(), c.kept);
        } else {
            EXPECT_EQ(labelText(*feed, "feed.likes"), c.kept ? "12" : "11");
            // The label alone is not enough: the feed's own entry must agree, or the cell could
            // show the wrong state when it is filled from it again.
            EXPECT_EQ(feed->video(1)->isLikes, c.kept);
        }
    }
}

TEST_F(VideoTalentFeedTest, ActionsNeedASignedInUser) {
    // The dialog is built from registered nibs, so this has to come before the tap that opens it.
    registerDialogNibs();
    demo().addRoute("GET", "/ugc-vote/api/v1/competition/7/videos",
                    Response::jsonText(shortVideoBody("videos-page.json")));
    demo().addRoute("POST", "/ugc-vote/api/v1/competition/views", Response::jsonText("{}"));
    // No signIn call precedes this: the feed can be watched signed out, and the check comes with
    // the action.
    auto feed = openFeed("competition");
    demo().clearRequests();

    cellInView(*feed).outlets().likeButton->sendActions(platform::touchUpInside);

    // The dialog is added to the feed as a child screen, so it is looked for among the children
    // and not as a presented one.
    ASSERT_EQ(feed->children().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<CustomDialogViewController>(feed->children()[0]));
    // The likes must not move even for a moment, unlike the signed-in tap, which changes them
    // ahead of the answer.
    EXPECT_EQ(labelText(*feed, "feed.likes"), "10");
    // Gives a request that was wrongly sent time to reach the log, without which the zero below
    // would prove little.
    drain();
    EXPECT_EQ(apiRequests().size(), 0u);
}

TEST_F(VideoTalentFeedTest, TheEndOfTheVideoInViewMovesTheFeedOn) {
    demo().addRoute("GET", "/ugc-vote/api/v1/competition/7/videos",
                    Response::jsonText(shortVideoBody("videos-page.json")));
    demo().addRoute("POST", "/ugc-vote/api/v1/competition/views", Response::jsonText("{}"));
    auto feed = openFeed("competition");
    auto& first = cellInView(*feed);
    // The end is signalled through the cell's player, so the test cannot go on without one.
    ASSERT_TRUE(first.playback().player());
    demo().clearRequests();

    // Stands in for the stream running out. The feed must move on within this call, as the row is
    // read without running the loop.
    first.playback().player()->simulatePlayToEnd();
    EXPECT_EQ(feed->currentRow(), 1);
    EXPECT_EQ(labelText(*feed, "feed.description"), "Rainy day moves");
    ASSERT_TRUE(runUntilApiRequests(1));
    EXPECT_EQ(apiRequests()[0].body, R"({"video_id":901})") << "the next video is counted as it shows";
}

// The comments screen reports its total for the video it was opened on; the other videos keep theirs.
TEST_F(VideoTalentFeedTest, ACommentTotalUpdatesOnlyItsVideo) {
    demo().addRoute("GET", "/ugc-vote/api/v1/competition/7/videos",
                    Response::jsonText(shortVideoBody("videos-page.json")));
    demo().addRoute("POST", "/ugc-vote/api/v1/competition/views", Response::jsonText("{}"));
    auto feed = openFeed("competition");
    // Puts video 901 in view, so the new total can be read from its label as well as from the
    // list.
    feed->scrollTo(1);

    platform::UserInfo info;
    info.set("totalComment", std::int64_t{7});
    info.set("video_id", std::int64_t{901});
    platform::NotificationCenter::defaultCenter().post(kTotalCommentLoad, info);
    // A total that names no video must be ignored, not applied to the one in view. It is posted
    // second, so if it were applied the label would read 99.
    platform::UserInfo withoutVideo;
    withoutVideo.set("totalComment", std::int64_t{99});
    platform::NotificationCenter::defaultCenter().post(kTotalCommentLoad, withoutVideo);
    drain();

    EXPECT_EQ(labelText(*feed, "feed.comments"), "7");
    // The neighbours on both sides keep the totals they came with.
    EXPECT_EQ(feed->video(0)->comments, "0");
    EXPECT_EQ(feed->video(2)->comments, "6");
}

// The vote page goes to the short-video web host over HTTPS with the token encoded as a value.
TEST_F(VideoTalentFeedTest, TheVotePageAddressCarriesTheTokenEncoded) {
    demo().addRoute("GET", "/ugc-vote/api/v1/competition/7/videos",
                    Response::jsonText(shortVideoBody("videos-page.json")));
    demo().addRoute("POST", "/ugc-vote/api/v1/competition/views", Response::jsonText("{}"));
    signIn();
    // Has to follow signIn, which stores its own value under the same key. The token holds
    // characters with a meaning in a query: left raw, "&" would start a new parameter and "#"
    // would cut the address short.
    Defaults::set(DefaultsKeys::loginNew, std::string("a+b/c=d&e#f"));
    auto feed = openFeed("competition");

    cellInView(*feed).outlets().voteButton->sendActions(platform::touchUpInside);

    // The contestant is the video's author, the user the signed-in voter.
    ASSERT_TRUE(feed->state().voteAddress);
    // In the encoded token "+" becomes %2B, "/" %2F, "=" %3D, "&" %26 and "#" %23. The voter's 77
    // comes from the stored profile.
    EXPECT_EQ(*feed->state().voteAddress,
              "https://shortvideo-web.dev.orvo.example/vote?platform=ios&contestant_id=500"
              "&competition_id=7&user_id=77&video_id=900&token=a%2Bb%2Fc%3Dd%26e%23f");
    // Four different numbers show which argument lands where: contestant, competition, user, then
    // video. withoutToken is the same address with the token parameter left off entirely.
    const VoteAddress plain = VoteAddress::make(5, 7, 9, 11, "");
    EXPECT_EQ(plain.withoutToken, "https://shortvideo-web.dev.orvo.example/vote?platform=ios&contestant_id=5"
                                  "&competition_id=7&user_id=9&video_id=11");
    feed->scrollTo(2); // voting is closed for this one
    // The button must still be disabled after ten seconds of the loop's time, not just when the
    // cell first shows.
    loop().advance(10);
    EXPECT_FALSE(cellInView(*feed).outlets().voteButton->isEnabled());
}

} // namespace
} // namespace orvo
