// The comments screen's presenter over a recording screen and a recording interactor: the first
// pages, paging to the last, a tab change, posting and what each answer leaves in the state; no
// network and no window.
#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Drives the comments presenter by hand: one fake records what the presenter draws, the other
// records what it asks for and answers nothing. A test plays the service by calling the
// presenter's answer methods, so it decides when and in which order answers arrive. List answers
// carry the generation of the list they were asked for, which the tests read from the presenter's
// state; an answer with an older generation must be dropped. The checks compare the recorded
// requests, the drawn results and the state left behind.
class RecordingScreen : public TalentCommentsViewProtocol {
public:
    void drawComments(const TalentCommentsState& state) override {
        ++draws;
        loading = state.isLoading;
    }
    // A post with neither a value nor a failure adds no line, so seen holds outcomes only.
    void drawPost(const LoadState<bool>& post) override {
        if (post.value())
            seen.push_back("box cleared");
        else if (post.failure())
            seen.push_back("not taken: " + *post.failure());
    }
    // Lets a test show that a dropped answer causes no redraw at all.
    int draws = 0;
    // Starts true, so a later false proves that a draw with loading over has really happened.
    bool loading = true;
    std::vector<std::string> seen;
};

// Each call becomes one line of text: "users 5 2/30" is video 5, page 2, 30 per page. The unnamed
// last argument of the two list calls is left out of the text.
class RecordingCommentRequests : public TalentCommentsInteractorInputProtocol {
public:
    void getUserComments(std::int64_t videoID, std::int64_t page, std::int64_t length,
                         std::uint64_t) override {
        asked.push_back("users " + std::to_string(videoID) + " " + std::to_string(page) + "/" +
                        std::to_string(length));
    }
    void getJudgeComments(std::int64_t videoID, std::int64_t page, std::int64_t length,
                          std::uint64_t) override {
        asked.push_back("judges " + std::to_string(videoID) + " " + std::to_string(page) + "/" +
                        std::to_string(length));
    }
    void postComment(std::int64_t videoID, std::int64_t competitionID, const std::string& message) override {
        asked.push_back("post " + std::to_string(videoID) + " " + std::to_string(competitionID) + " " +
                        message);
    }
    // Recorded under a word of its own, so the check for judges' comments at the start is not
    // mistaken for the judges' list itself.
    void checkJudgeComments(std::int64_t videoID, std::int64_t page, std::int64_t length) override {
        asked.push_back("probe " + std::to_string(videoID) + " " + std::to_string(page) + "/" +
                        std::to_string(length));
    }
    std::vector<std::string> asked;
};

// The rows and the totals are set apart: usersPage(200, 15, 45, 2) holds 15 rows of 45 over 2
// pages. The first two meta numbers stay 1 and 30 even when the answer stands for page 2.
TalentCommentsEntity usersPage(std::int64_t code, std::size_t count, std::int64_t total,
                               std::int64_t totalPage, std::string message = "") {
    TalentCommentsEntity answer;
    answer.status = StatusModel{code, std::move(message), ""};
    answer.data.emplace();
    // Fills the optional list even for a count of 0, so an empty page is a list without rows and
    // not a missing one.
    answer.data->comments.emplace(count, Comment{});
    answer.meta = MetaTalentCommentsModel{{1, 30, total, totalPage}};
    return answer;
}

// Sets no status; the judges' answers in these tests differ only in their number of rows.
TalentCommentJudgeEntity judges(std::size_t count) {
    TalentCommentJudgeEntity answer;
    answer.data.comments.resize(count);
    return answer;
}

// Kept apart from the gtest fixture so that table tests can build a fresh presenter for each row.
struct CommentsUnderTest {
    CommentsUnderTest() {
        presenter->view = screen.get();
        presenter->interactor = requests;
        // Video 5 and competition 9 are the numbers seen in the recorded requests. Opening comes
        // before viewLoaded(), which sends the first requests for that video.
        presenter->open(TalentCommentsInput{5, 9});
    }
    std::unique_ptr<RecordingScreen> screen = std::make_unique<RecordingScreen>();
    std::shared_ptr<RecordingCommentRequests> requests = std::make_shared<RecordingCommentRequests>();
    // Declared last and so released first, while the screen and the request recorder still exist.
    std::shared_ptr<TalentCommentsPresenter> presenter = std::make_shared<TalentCommentsPresenter>();
};

// Joins the wired objects to gtest's fixture, so a TEST_F body uses presenter, screen and requests
// directly.
struct CommentsPresenterTest : ::testing::Test, CommentsUnderTest {};

TEST_F(CommentsPresenterTest, PagesComeOneAtATimeUpToTheLastAndKeepTheTotal) {
    presenter->viewLoaded();
    EXPECT_EQ(requests->asked, (std::vector<std::string>{"probe 5 1/10", "users 5 1/30"}));
    EXPECT_FALSE(presenter->state().totalComments); // nothing to report before a 200
    presenter->pulledPastEnd(40);                   // the first page is still on its way
    // 30 rows of 45 over 2 pages: the cursor is free again and a second page remains.
    presenter->userCommentsAnswered(presenter->state().listGeneration, usersPage(200, 30, 45, 2));
    // One below the threshold asks for nothing; the pull of 40 after it does.
    presenter->pulledPastEnd(TalentCommentsPresenter::kLoadMorePull - 1);
    presenter->pulledPastEnd(40);
    presenter->userCommentsAnswered(presenter->state().listGeneration, usersPage(200, 15, 45, 2));
    presenter->pulledPastEnd(40); // the last page has come
    // The three are the probe, page 1 and page 2. The early pull, the short pull and the one after
    // the last page added none, and the rows are 30 + 15 = 45.
    EXPECT_EQ(requests->asked.size(), 3u);
    EXPECT_EQ(requests->asked.back(), "users 5 2/30");
    EXPECT_EQ(presenter->state().userComments.size(), 45u);
    EXPECT_EQ(presenter->state().totalComments, 45);
    EXPECT_FALSE(screen->loading);
}

TEST(CommentsPresenter, WhatEachUsersAnswerLeaves) {
    using Kind = ApiFailure::Kind;
    // An answer is either an entity or a failure. The kept state carries the number of rows when
    // loaded, or the text of the failure.
    struct Case {
        std::string name;
        ApiOutcome<TalentCommentsEntity> answer;
        std::size_t rows;
        std::optional<std::int64_t> total;
        LoadState<std::size_t> kept;
    };
    using Page = LoadState<std::size_t>;
    // A 200 is needed for rows and a total to be taken: the 404 answer brings 3 rows and a total
    // of 3, yet leaves 0 rows, no total and its status text as the failure.
    const std::vector<Case> cases = {
        {"a page", usersPage(200, 3, 3, 1), 3, 3, Page::loaded(3)},
        {"an empty page", usersPage(200, 0, 0, 0), 0, 0, Page::loaded(0)},
        {"a 404 status", usersPage(404, 3, 3, 1, "Video not found"), 0, std::nullopt,
         Page::failed("Video not found")},
        {"a body that does not read", ApiFailure{Kind::decode, "Internal Error", 0}, 0, std::nullopt,
         Page::failed("Internal Error")},
        {"no connection", ApiFailure{Kind::network, "offline", 0}, 0, std::nullopt, Page::failed("offline")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommentsUnderTest fixture;
        auto& p = *fixture.presenter;
        p.viewLoaded();
        EXPECT_TRUE(p.state().usersPage->isLoading());
        p.userCommentsAnswered(p.state().listGeneration, c.answer);
        EXPECT_EQ(*p.state().usersPage, c.kept);
        EXPECT_EQ(p.state().userComments.size(), c.rows);
        EXPECT_EQ(p.state().totalComments, c.total);
        // A failed page has to free the cursor as well, since a pull asks for nothing while a page
        // is in flight.
        EXPECT_FALSE(p.state().cursor.inFlight());
        EXPECT_FALSE(fixture.screen->loading);
        EXPECT_TRUE(fixture.screen->seen.empty()); // a list shows no toast
    }
}

TEST_F(CommentsPresenterTest, TheJudgesTabAsksForItsListAndGoesWhenTheProbeFindsNone) {
    presenter->viewLoaded();
    EXPECT_FALSE(presenter->tabSelected(false)); // already shown
    // Saved before the switch, so the users' answer further down can arrive with the generation of
    // the list it was asked for.
    const auto usersList = presenter->state().listGeneration;
    EXPECT_TRUE(presenter->tabSelected(true));
    EXPECT_EQ(requests->asked.back(), "judges 5 1/30");
    const int draws = screen->draws;
    // The judges' tab has started a new generation, so the three rows are not stored, the users'
    // page stays loading and nothing is drawn.
    presenter->userCommentsAnswered(usersList, usersPage(200, 3, 3, 1)); // late, for the other tab
    EXPECT_TRUE(presenter->state().userComments.empty());
    EXPECT_TRUE(presenter->state().usersPage->isLoading()) << "dropped";
    EXPECT_EQ(screen->draws, draws);
    EXPECT_TRUE(screen->loading);
    EXPECT_TRUE(presenter->state().judgesPage->isLoading());
    presenter->judgeCommentsAnswered(presenter->state().listGeneration, judges(2));
    EXPECT_EQ(presenter->state().judgeComments.size(), 2u);
    EXPECT_EQ(*presenter->state().judgesPage, LoadState<std::size_t>::loaded(2));
    presenter->judgeCommentsAnswered(presenter->state().listGeneration,
                                     ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_EQ(*presenter->state().judgesPage, LoadState<std::size_t>::failed("offline"));
    EXPECT_EQ(presenter->state().judgeComments.size(), 2u) << "a failed page keeps the replies";
    presenter->pulledPastEnd(40); // the judges' list has one page: it is asked for again
    EXPECT_EQ(requests->asked.back(), "judges 5 1/30");

    // The expected result has two parts: whether the judges' tab stays, and what the probe's own
    // load state keeps.
    struct Probe {
        std::string name;
        ApiOutcome<TalentCommentJudgeEntity> answer;
        bool tabStays;
        LoadState<bool> kept;
    };
    // The two failures differ: without a connection the tab goes and the text is kept, while a
    // body that does not read leaves the tab in place and the probe still loading.
    const std::vector<Probe> probes = {
        {"comments found", judges(1), true, LoadState<bool>::loaded(true)},
        {"none found", judges(0), false, LoadState<bool>::loaded(false)},
        {"no connection", ApiFailure{ApiFailure::Kind::network, "offline", 0}, false,
         LoadState<bool>::failed("offline")},
        {"a body that does not read", ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0}, true,
         LoadState<bool>::loading()},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.name);
        CommentsUnderTest fixture;
        fixture.presenter->viewLoaded();
        fixture.presenter->judgeProbeAnswered(probe.answer);
        EXPECT_EQ(fixture.presenter->state().hasJudgeTab, probe.tabStays);
        EXPECT_EQ(*fixture.presenter->state().judgeProbe, probe.kept);
    }
}

TEST(CommentsPresenter, APostIsDoneOnlyWithA200) {
    using Kind = ApiFailure::Kind;
    // The last request tells the outcomes apart: a taken comment is followed by a new request for
    // page 1, and after the others the post itself is still the last.
    struct Case {
        std::string name;
        ApiOutcome<TalentCommentsEntity> answer;
        std::string seen;
        std::string lastAsked;
    };
    // A refusal shows its status text, empty if there is none. A lost connection shows its own
    // text, but a body that does not read shows none, although the failure carries "Internal
    // Error".
    const std::vector<Case> cases = {
        {"taken", usersPage(200, 0, 0, 0), "box cleared", "users 5 1/30"},
        {"refused", usersPage(400, 0, 0, 0, "Too long"), "not taken: Too long", "post 5 9 Nice"},
        {"refused without a text", usersPage(400, 0, 0, 0), "not taken: ", "post 5 9 Nice"},
        {"no connection", ApiFailure{Kind::network, "offline", 0}, "not taken: offline", "post 5 9 Nice"},
        {"a body that does not read", ApiFailure{Kind::decode, "Internal Error", 0},
         "not taken: ", "post 5 9 Nice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommentsUnderTest fixture;
        auto& p = *fixture.presenter;
        p.viewLoaded();
        p.sendTapped("Nice"); // a page on its way does not hold the comment back
        EXPECT_EQ(fixture.requests->asked.back(), "post 5 9 Nice");
        // Ends the first page's loading, so that loading after the post's answer can only come
        // from the refresh. It must not settle the post, which the next line checks.
        p.userCommentsAnswered(p.state().listGeneration, usersPage(200, 1, 1, 1));
        EXPECT_TRUE(p.state().post->isLoading());
        p.commentPostAnswered(c.answer);
        EXPECT_EQ(fixture.screen->seen, std::vector<std::string>{c.seen});
        EXPECT_EQ(fixture.screen->loading, c.seen == "box cleared")
            << "a taken comment asks for the first page";
        EXPECT_EQ(fixture.requests->asked.back(), c.lastAsked);
    }
}

// Page 2 of the users' list is on its way when the judges' tab and then the users' tab are
// tapped: its late answer belongs to the list shown before and is dropped; the new first page
// fills the list, and a late judges' answer after the switch back is dropped too.
TEST_F(CommentsPresenterTest, APageAskedForBeforeATabSwitchAndBackIsDropped) {
    presenter->viewLoaded();
    // Two pages in the answer, so that the pull below has a page 2 to ask for.
    presenter->userCommentsAnswered(presenter->state().listGeneration, usersPage(200, 30, 45, 2));
    presenter->pulledPastEnd(40);
    ASSERT_EQ(requests->asked.back(), "users 5 2/30");
    // The users' list is shown both before and after the switches, so only the generation can tell
    // this page's answer from the new list's.
    const auto pageTwo = presenter->state().listGeneration;
    presenter->tabSelected(true);
    const auto judgesList = presenter->state().listGeneration;
    presenter->tabSelected(false);
    ASSERT_EQ(requests->asked.back(), "users 5 1/30");

    presenter->userCommentsAnswered(pageTwo, usersPage(200, 15, 45, 2));
    presenter->judgeCommentsAnswered(judgesList, judges(2));
    // These are still the 30 rows of the first answer; accepting the late page would have made 45.
    EXPECT_EQ(presenter->state().userComments.size(), 30u) << "page 2 did not land in the new list";
    EXPECT_TRUE(presenter->state().judgeComments.empty());
    EXPECT_TRUE(presenter->state().cursor.inFlight()) << "the new first page is still awaited";
    EXPECT_TRUE(screen->loading);

    presenter->userCommentsAnswered(presenter->state().listGeneration, usersPage(200, 30, 45, 2));
    // The new first page replaces the old rows: appending would give 60.
    EXPECT_EQ(presenter->state().userComments.size(), 30u);
    EXPECT_FALSE(screen->loading);
    presenter->pulledPastEnd(40);
    EXPECT_EQ(requests->asked.back(), "users 5 2/30") << "paging goes on from the new first page";
}

TEST(CommentsPresenter, AnswersAfterTheScreenLeftDrawNothing) {
    CommentsUnderTest fixture;
    auto& p = *fixture.presenter;
    p.viewLoaded();
    // Destroys the screen while the presenter lives on; the three answers below cover a list, the
    // probe and a post.
    fixture.screen.reset();
    p.userCommentsAnswered(p.state().listGeneration, usersPage(200, 2, 2, 1));
    p.judgeProbeAnswered(judges(0));
    p.commentPostAnswered(ApiFailure{ApiFailure::Kind::network, "offline", 0});
    // The state still takes the page, though there is no screen left to draw it.
    EXPECT_EQ(p.state().userComments.size(), 2u);
}

} // namespace
} // namespace orvo
