// The short-video feed's presenter over a recording page and recording requests: the request each
// source makes, what each answer leaves in the state and draws, likes and follows changed at once
// and put back unless the service took them, the sign-in gate, view counts, the end of a video and
// answers after the page left; no network and no window.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentPresenter.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

std::string number(std::int64_t value) {
    return std::to_string(value);
}

// Each override appends one line of text to `seen`, so a test can compare the order of the drawing
// calls as well as what they carried. Rows and ids go into the text, as in "feed 2" or "comments
// 11 3".
class RecordingFeedPage : public VideoTalentViewProtocol {
public:
    void hideLoading() override { seen.push_back("hide loading"); }
    void drawFeed(std::int64_t row) override { seen.push_back("feed " + number(row)); }
    void drawEmpty() override { seen.push_back("empty"); }
    void drawVisibleCells() override { seen.push_back("cells"); }
    void drawCommentTotals() override { seen.push_back("comment totals"); }
    void drawRow(std::int64_t row) override { seen.push_back("row " + number(row)); }
    void showError(const std::string& message) override { seen.push_back("error " + message); }
    void drawSnackbar(const std::string& text, const std::string& icon, double side) override {
        // The icon and its side are written only when there is an icon, so a refusal reads
        // "snackbar Slow down" while a taken like reads "snackbar Liked Video ic_ugc_add_like 28".
        // Passing the side through number() drops any fraction.
        seen.push_back("snackbar " + text + (icon.empty() ? "" : " " + icon + " " + number(side)));
    }
    void drawToast(const std::string& text) override { seen.push_back("toast " + text); }
    void drawSignInPrompt() override { seen.push_back("sign in"); }
    void drawComments(std::int64_t videoID, std::int64_t competitionID) override {
        seen.push_back("comments " + number(videoID) + " " + number(competitionID));
    }
    void leaveToRoot() override { seen.push_back("root"); }
    void deferHandedList() override { seen.push_back("later"); }

    std::vector<std::string> seen;
};

// Requests are only written down and nothing here answers them. A test plays the service itself by
// calling the presenter's answer methods, so it decides when an answer comes, or leaves a request
// open.
class RecordingFeedRequests : public VideoTalentInteractorInputProtocol {
public:
    void requestFollow(std::int64_t userID) override { asked.push_back("follow " + number(userID)); }
    void requestUnfollow(std::int64_t userID) override { asked.push_back("unfollow " + number(userID)); }
    void requestView(std::int64_t videoID) override { asked.push_back("view " + number(videoID)); }
    void requestLike(std::int64_t videoID, const std::string& type) override {
        asked.push_back(type + " " + number(videoID));
    }
    void requestCompetitionVideos(std::int64_t id, std::int64_t page, std::int64_t length) override {
        asked.push_back("competition " + number(id) + " " + number(page) + "/" + number(length));
    }
    void requestUserVideos(std::int64_t id, std::int64_t page, std::int64_t length) override {
        asked.push_back("user " + number(id) + " " + number(page) + "/" + number(length));
    }
    void requestSearchVideos(const std::string& query, std::int64_t page, std::int64_t length) override {
        asked.push_back("search '" + query + "' " + number(page) + "/" + number(length));
    }
    void requestPlayVideo(std::int64_t videoID) override { asked.push_back("play " + number(videoID)); }

    std::vector<std::string> asked;
};

ApiFailure offline() {
    return ApiFailure{ApiFailure::Kind::network, "offline", 0};
}

ApiFailure unreadable() {
    return ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0};
}

// Likes are text, so a test can hand over a count that is not a number, such as "many". Comments
// start at "2" so that a changed total stands out.
VideoTalentEntityModel clip(std::int64_t videoID, std::int64_t authorID, std::string likes) {
    VideoTalentEntityModel video;
    video.videoID = videoID;
    video.author.userID = authorID;
    video.likes = std::move(likes);
    video.comments = "2";
    return video;
}

std::optional<StatusModel> status(std::int64_t code, std::string message = "") {
    return StatusModel{code, std::move(message), ""};
}

VideoLikeEntity likeAnswer(std::optional<StatusModel> answerStatus, std::optional<std::string> type) {
    VideoLikeEntity answer;
    answer.status = std::move(answerStatus);
    if (type) {
        answer.data.emplace();
        answer.data->type = *type;
    }
    return answer;
}

VideoTalentEntity listAnswer(std::optional<std::vector<VideoTalentEntityModel>> videos) {
    VideoTalentEntity answer;
    answer.status = status(200);
    answer.data = std::move(videos);
    return answer;
}

// A feed opened on `source` with the page and requests recording.
struct FeedUnderTest {
    // The initialisers of the members below run before this body, so page, requests and presenter
    // already exist here. The id 7 is read according to the source: as a competition, a user or a
    // video.
    explicit FeedUnderTest(std::optional<std::string> source, std::int64_t index = 0) {
        VideoTalentInput input;
        input.videoID = 7;
        input.videoIndex = index;
        input.videoType = std::move(source);
        // Two videos by author 500, one by author 600.
        input.videoMetadata = {clip(11, 500, "5"), clip(12, 500, "0"), clip(13, 600, "many")};
        presenter->open(std::move(input));
        presenter->view = page.get();
        presenter->interactor = requests;
    }

    // A "home" feed with its handed list shown, the page's record cleared.
    static FeedUnderTest shown() {
        // Both calls are needed: viewLoaded() only defers the handed list, and the rows exist
        // after handedListDue(). "home" makes no request, so `asked` is empty as well when a test
        // starts.
        FeedUnderTest feed("home");
        feed.presenter->viewLoaded();
        feed.presenter->handedListDue();
        feed.page->seen.clear();
        // The page lives on the heap behind a unique_ptr, so the pointer given to the presenter
        // stays good even if the feed is moved on return.
        return feed;
    }

    // There is no null check, so use this only for a row that is known to hold a video. Tests for
    // a missing video compare videoAt() with nullptr instead.
    const VideoTalentEntityModel& at(std::int64_t row) const { return *presenter->state().videoAt(row); }

    std::unique_ptr<RecordingFeedPage> page = std::make_unique<RecordingFeedPage>();
    std::shared_ptr<RecordingFeedRequests> requests = std::make_shared<RecordingFeedRequests>();
    std::shared_ptr<VideoTalentPresenter> presenter = std::make_shared<VideoTalentPresenter>();
};

// Tests that go through the sign-in gate use this fixture, because they write a signed-in profile
// or rely on there being none; the rest run as plain tests.
class VideoTalentPresenterTest : public support::AppFixture {};

TEST(VideoTalentPresenter, EachSourceMakesItsOneRequest) {
    struct Case {
        std::optional<std::string> source;
        std::vector<std::string> asked;
        std::int64_t items; // before any answer
    };
    // The paged lists start at page 1 but a search starts at page 0, and "dance", which names no
    // kind of list, becomes the search text itself. A single video counts as one item before its
    // answer, though videoAt(0) is still null. "home" and "profile" ask for nothing.
    const std::vector<Case> cases = {
        {"competition", {"competition 7 1/100"}, 0},
        {"user", {"user 7 1/100"}, 0},
        {"video", {"play 7"}, 1},
        {"pushNotif", {"play 7"}, 1},
        {"dance", {"search 'dance' 0/100"}, 0},
        {std::nullopt, {"search '' 0/100"}, 0},
        {"home", {}, 0},
        {"profile", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.value_or("<none>"));
        FeedUnderTest feed(c.source);
        feed.presenter->viewLoaded();
        EXPECT_EQ(feed.requests->asked, c.asked);
        EXPECT_EQ(feed.page->seen.front(), "hide loading");
        EXPECT_EQ(feed.presenter->state().numberOfItems(), c.items);
        EXPECT_EQ(feed.presenter->state().videoAt(0), nullptr);
    }
}

TEST(VideoTalentPresenter, AHandedListShowsOnceItIsDueFromItsIndex) {
    FeedUnderTest feed("home", 2);
    feed.presenter->viewLoaded();
    EXPECT_EQ(feed.page->seen, (std::vector<std::string>{"hide loading", "later"}));
    EXPECT_EQ(feed.presenter->state().numberOfItems(), 0);
    feed.presenter->handedListDue();
    EXPECT_EQ(feed.page->seen.back(), "feed 2");
    EXPECT_EQ(feed.presenter->state().numberOfItems(), 3);
    EXPECT_EQ(feed.at(2).videoID, 13);
}

TEST(VideoTalentPresenter, WhatAListAnswerLeavesAndDraws) {
    struct Case {
        std::string name;
        ApiOutcome<VideoTalentEntity> answer;
        std::int64_t items;
        // True when the state holds a list, even an empty one. A failure leaves no list, so the
        // two ways of having zero items can be told apart.
        bool loaded;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"a page",
         listAnswer(std::vector{clip(1, 2, "0"), clip(3, 4, "0")}),
         2,
         true,
         {"hide loading", "feed 1"}},
        {"an empty page",
         listAnswer(std::vector<VideoTalentEntityModel>{}),
         0,
         true,
         {"hide loading", "empty"}},
        {"no data", listAnswer(std::nullopt), 0, true, {"hide loading", "empty"}},
        {"no connection", offline(), 0, false, {"hide loading", "error offline"}},
        {"a body that does not read", unreadable(), 0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FeedUnderTest feed("competition", 1);
        // viewLoaded() is not called, so the "hide loading" seen here comes from the answer. The
        // feed was opened at index 1, hence "feed 1" for a page of two. An unreadable body draws
        // nothing, not even that.
        feed.presenter->videosAnswered(c.answer);
        EXPECT_EQ(feed.presenter->state().numberOfItems(), c.items);
        EXPECT_EQ(feed.presenter->state().videos.value() != nullptr, c.loaded);
        EXPECT_EQ(feed.page->seen, c.seen);
    }
}

TEST(VideoTalentPresenter, TheOneVideoIsDrawnWithoutHidingTheLoading) {
    FeedUnderTest feed("pushNotif");
    VideoTalentEntityObject answer;
    answer.data = clip(42, 500, "1");
    feed.presenter->videoAnswered(answer);
    EXPECT_EQ(feed.page->seen, (std::vector<std::string>{"feed 0"}));
    EXPECT_EQ(feed.at(0).videoID, 42);

    FeedUnderTest empty("video");
    // An answer without data leaves the one reserved cell: the item count stays 1 while there is
    // no video behind it.
    empty.presenter->videoAnswered(VideoTalentEntityObject{});
    EXPECT_EQ(empty.presenter->state().numberOfItems(), 1);
    EXPECT_EQ(empty.presenter->state().videoAt(0), nullptr);
}

TEST_F(VideoTalentPresenterTest, ALikeShowsAtOnceAndComesBackUnlessTheServiceTookIt) {
    testing::writeSignedInProfile();
    struct Case {
        std::string name;
        ApiOutcome<VideoLikeEntity> answer;
        std::string likes;
        bool isLikes;
        std::string last;
    };
    // Statuses 200 and 201, and a missing status block, keep the like; 429 and both failures undo
    // it. The text shown follows the type in the answer, not the type tapped, so an answer without
    // data reads as "Unliked Video" even though the like stands.
    const std::vector<Case> cases = {
        {"liked", likeAnswer(status(200), "like"), "6", true, "snackbar Liked Video ic_ugc_add_like 28"},
        {"no status block", likeAnswer(std::nullopt, "like"), "6", true,
         "snackbar Liked Video ic_ugc_add_like 28"},
        {"no data", likeAnswer(status(201), std::nullopt), "6", true,
         "snackbar Unliked Video ic_ugc_love 24"},
        {"refused", likeAnswer(status(429, "Slow down"), std::nullopt), "5", false, "snackbar Slow down"},
        {"no connection", offline(), "5", false, "cells"},
        {"a body that does not read", unreadable(), "5", false, "cells"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto feed = FeedUnderTest::shown();
        feed.presenter->likeTapped(11, "like");
        EXPECT_EQ(feed.requests->asked.back(), "like 11");
        // Checked before any answer: 5 has become 6 at the tap. The answer then either leaves 6 or
        // brings back 5, and a "cells" seen last is the redraw after putting it back.
        EXPECT_EQ(feed.at(0).likes, "6");
        EXPECT_TRUE(feed.presenter->state().likes.at(11).isLoading());
        feed.presenter->likeAnswered(11, "like", c.answer);
        EXPECT_EQ(feed.at(0).likes, c.likes);
        EXPECT_EQ(feed.at(0).isLikes, c.isLikes);
        EXPECT_EQ(feed.at(1).likes, "0") << "another video keeps its count";
        EXPECT_EQ(feed.page->seen.back(), c.last);
        EXPECT_FALSE(feed.presenter->state().likes.at(11).isLoading());
    }
}

TEST_F(VideoTalentPresenterTest, AnUnlikeCountsDownButNeverBelowZeroAndKeepsAnOddCount) {
    testing::writeSignedInProfile();
    // No answer arrives between the taps, so each unlike acts on a like that is still waiting.
    // Video 11 goes 5, 6, 5 and video 12 goes 0, 1, 0. "many" cannot be counted, so the text stays
    // and only the flag turns.
    auto feed = FeedUnderTest::shown();
    feed.presenter->likeTapped(11, "like");
    feed.presenter->likeTapped(11, "unlike");
    feed.presenter->likeTapped(12, "like");
    feed.presenter->likeTapped(12, "unlike");
    feed.presenter->likeTapped(13, "like");
    EXPECT_EQ(feed.at(0).likes, "5");
    EXPECT_EQ(feed.at(1).likes, "0");
    EXPECT_EQ(feed.at(2).likes, "many");
    EXPECT_TRUE(feed.at(2).isLikes);
}

TEST_F(VideoTalentPresenterTest, AFollowTurnsEveryVideoOfTheAuthorAndComesBackUnlessTaken) {
    testing::writeSignedInProfile();
    struct Case {
        std::string name;
        bool follow;
        ApiOutcome<VideoTalentEntity> answer;
        bool following;
        std::string last;
    };
    // The status picks the words for a taken follow: 201 shows a fixed sentence in place of the
    // message "Followed", while 200 shows the service's own message. A taken unfollow shows its
    // message as a toast.
    VideoTalentEntity created;
    created.status = status(201, "Followed");
    VideoTalentEntity plain;
    plain.status = status(200, "Done");
    VideoTalentEntity refused;
    refused.status = status(403, "Not allowed");
    // "unfollow refused" ends as following even though the clips start out unfollowed: putting
    // back means the opposite of what was tapped, not a remembered earlier value.
    const std::vector<Case> cases = {
        {"followed", true, created, true, "snackbar User has been followed"},
        {"followed with 200", true, plain, true, "snackbar Done"},
        {"unfollowed", false, plain, false, "toast Done"},
        {"follow refused", true, refused, false, "snackbar Not allowed"},
        {"unfollow refused", false, refused, true, "snackbar Not allowed"},
        {"no connection", true, offline(), false, "cells"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto feed = FeedUnderTest::shown();
        feed.presenter->followTapped(500, c.follow);
        EXPECT_EQ(feed.requests->asked.back(), (c.follow ? "follow 500" : "unfollow 500"));
        EXPECT_EQ(feed.at(1).author.following, c.follow);
        feed.presenter->followAnswered(500, c.follow, c.answer);
        EXPECT_EQ(feed.at(0).author.following, c.following);
        EXPECT_EQ(feed.at(1).author.following, c.following);
        EXPECT_FALSE(feed.at(2).author.following) << "another author";
        EXPECT_EQ(feed.page->seen.back(), c.last);
        // Both sides are booleans, so EXPECT_NE states an either-or: an answer is kept in every
        // case here except the lost connection. A refusal is still an answer and is kept too.
        EXPECT_NE(feed.presenter->state().follows.at(500).value() != nullptr, c.name == "no connection");
    }
}

TEST_F(VideoTalentPresenterTest, ASignedOutViewerGetsThePromptAndNothingIsSent) {
    auto feed = FeedUnderTest::shown();
    feed.presenter->likeTapped(11, "like");
    feed.presenter->followTapped(500, true);
    feed.presenter->commentsTapped(11, 3);
    feed.presenter->voteTapped(1, 3, 500, 11);
    // Four taps, four prompts and nothing else: the gate comes before any change to the state, so
    // there is nothing to put back.
    EXPECT_EQ(feed.page->seen, std::vector<std::string>(4, "sign in"));
    EXPECT_TRUE(feed.requests->asked.empty());
    EXPECT_EQ(feed.at(0).likes, "5");
    EXPECT_FALSE(feed.at(0).author.following);
    EXPECT_FALSE(feed.presenter->state().voteAddress);

    // The same feed is used after signing in, so the gate must look at the profile when a tap
    // comes rather than once on opening.
    testing::writeSignedInProfile();
    feed.presenter->commentsTapped(11, 3);
    EXPECT_EQ(feed.page->seen.back(), "comments 11 3");
}

TEST(VideoTalentPresenter, EveryCellThatComesOnScreenCountsAView) {
    auto feed = FeedUnderTest::shown();
    feed.presenter->cellShown(0);
    feed.presenter->cellShown(1);
    feed.presenter->cellShown(0); // scrolled back
    feed.presenter->cellShown(9); // no video there
    // Views are not merged: row 0 coming back sends "view 11" again. Row 9 has no video and still
    // sends a request, with id 0.
    EXPECT_EQ(feed.requests->asked, (std::vector<std::string>{"view 11", "view 12", "view 11", "view 0"}));
    EXPECT_TRUE(feed.presenter->state().views.at(11).isLoading());

    VideoViewEntity counted;
    counted.status = status(200);
    feed.presenter->viewAnswered(11, counted);
    feed.presenter->viewAnswered(12, offline());
    EXPECT_TRUE(feed.presenter->state().views.at(11).value());
    EXPECT_EQ(*feed.presenter->state().views.at(12).failure(), "offline");
    EXPECT_EQ(feed.page->seen, (std::vector<std::string>{"hide loading", "hide loading", "error offline"}));
}

TEST(VideoTalentPresenter, TheEndOfAVideoMovesOnAndTheLastLeaves) {
    auto feed = FeedUnderTest::shown();
    // Row 0 of three moves on to row 1; row 2 is the last and leaves. A single-video feed leaves
    // after row 0 because it counts as one item, even with no answer yet.
    feed.presenter->videoFinished(0);
    feed.presenter->videoFinished(2);
    FeedUnderTest single("video");
    single.presenter->videoFinished(0);
    EXPECT_EQ(feed.page->seen, (std::vector<std::string>{"row 1", "root"}));
    EXPECT_EQ(single.page->seen, (std::vector<std::string>{"root"}));
}

TEST(VideoTalentPresenter, ACommentTotalChangesOnlyItsVideo) {
    auto feed = FeedUnderTest::shown();
    feed.presenter->commentTotalReported(12, 7);
    EXPECT_EQ(feed.at(0).comments, "2");
    EXPECT_EQ(feed.at(1).comments, "7");
    EXPECT_EQ(feed.page->seen, (std::vector<std::string>{"cells", "comment totals"}));
}

TEST_F(VideoTalentPresenterTest, AnswersAfterThePageLeftAreKeptAndDrawNothing) {
    testing::writeSignedInProfile();
    FeedUnderTest feed("competition");
    feed.presenter->viewLoaded();
    // The page goes first, and the answers must still reach the state without it. The like below
    // raises "1" to "2" and the lost connection brings it back to "1".
    feed.page.reset();
    feed.presenter->videosAnswered(listAnswer(std::vector{clip(11, 500, "1")}));
    feed.presenter->likeTapped(11, "like");
    feed.presenter->likeAnswered(11, "like", offline());
    feed.presenter->followAnswered(500, true, offline());
    feed.presenter->videoFinished(0);
    feed.presenter->voteTapped(1, 2, 3, 11); // no router: no vote page
    EXPECT_EQ(feed.presenter->state().numberOfItems(), 1);
    EXPECT_EQ(feed.at(0).likes, "1");
    EXPECT_FALSE(feed.presenter->state().voteAddress);
}

} // namespace
} // namespace orvo
