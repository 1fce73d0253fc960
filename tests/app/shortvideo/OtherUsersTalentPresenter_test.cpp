// A creator profile's presenter over a recording page and recording requests: the profile then the
// shown tab, paging near the end of the rows, following, what each answer leaves in the state and
// answers after the page left; no network and no window.
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

std::string onOff(bool on) {
    return on ? "on" : "off";
}

// Stands in for the page and turns the draw calls into short lines of text, so a test can compare
// what was drawn and in which order as one list.
class RecordingCreatorPage : public OtherUsersTalentViewProtocol {
public:
    void drawProfileLoading(bool on) override { seen.push_back("profile loading " + onOff(on)); }
    void drawFollowLoading(bool on) override { seen.push_back("follow loading " + onOff(on)); }
    void drawListLoading(bool on) override { seen.push_back("list loading " + onOff(on)); }
    void drawLoadMore(bool on) override { seen.push_back("load more " + onOff(on)); }
    void drawProfileError(const std::string& message) override { seen.push_back("profile error " + message); }
    // The profile pointer may be null before a profile has arrived; the line then reads as 0
    // followers.
    void drawHeader(const OtherUsersTalentState& state) override {
        const auto* profile = state.profile.value();
        seen.push_back("header " + std::to_string(profile ? profile->totalFollowers : 0) +
                       (state.isFollowed ? " followed" : ""));
    }
    // Videos and competitions are counted together, so "list 10 top" means ten rows in total with
    // a scroll back to the top. An error message in the state is added at the end.
    void drawList(const OtherUsersTalentState& state, bool toTop) override {
        seen.push_back("list " + std::to_string(state.videos.size() + state.competitions.size()) +
                       (toTop ? " top" : "") + (state.errorMessage ? " message " + *state.errorMessage : ""));
    }
    // Left out of the record, so the expected lists do not mention it.
    void endRefreshing() override {}
    // No timer runs here. A test ends the hold itself by calling loadMoreHoldEnded() on the
    // presenter.
    void holdLoadMore() override { seen.push_back("hold"); }

    std::vector<std::string> seen;
};

// Notes what the presenter asks for and never answers. The test passes the answers to the
// presenter by hand, which keeps the whole exchange synchronous and its order exact.
class RecordingCreatorRequests : public OtherUsersTalentInteractorInputProtocol {
public:
    void followUser(std::int64_t userID) override { asked.push_back("follow " + std::to_string(userID)); }
    void unfollowUser(std::int64_t userID) override { asked.push_back("unfollow " + std::to_string(userID)); }
    void getUserProfile(std::int64_t userID) override {
        asked.push_back("profile " + std::to_string(userID));
    }
    // Written as page/length, with " more" for a following page: "videos 2/10 more" is page 2, ten
    // to a page. The user id is not recorded.
    void getUserVideos(std::int64_t, std::int64_t page, std::int64_t length, bool more) override {
        asked.push_back("videos " + std::to_string(page) + "/" + std::to_string(length) +
                        (more ? " more" : ""));
    }
    void getUserCompetitions(std::int64_t, std::int64_t page, std::int64_t length, bool more) override {
        asked.push_back("competitions " + std::to_string(page) + "/" + std::to_string(length) +
                        (more ? " more" : ""));
    }
    std::vector<std::string> asked;
};

ApiFailure creatorOffline() {
    return ApiFailure{ApiFailure::Kind::network, "offline", 0};
}

// The data block is filled for refusals too, so a test that expects nothing to be taken from a 404
// shows that the status code decides, not the presence of data.
OtherUsersTalentProfileEntity profileAnswer(std::int64_t code, std::int64_t followers, bool following) {
    OtherUsersTalentProfileEntity answer;
    answer.status = StatusModel{code, code == 200 ? "" : "User not found", ""};
    answer.data.emplace();
    answer.data->totalFollowers = followers;
    answer.data->following = following;
    return answer;
}

VideoTalentEntity videosPage(std::int64_t code, std::size_t count, std::int64_t page,
                             std::int64_t totalPage) {
    VideoTalentEntity answer;
    answer.status = StatusModel{code, code == 200 ? "" : "Nothing here", ""};
    // Makes count default-built rows; the presenter tests look at how many there are, not at what
    // they hold.
    answer.data.emplace(count);
    answer.meta.emplace();
    answer.meta->pagination.currentPage = page;
    // The page size the presenter sends back when it asks for the next page, hence the 10 in
    // "videos 2/10 more".
    answer.meta->pagination.perPage = 10;
    answer.meta->pagination.totalPage = totalPage;
    return answer;
}

// Wires a presenter to the two recorders and opens it for user 500. Opening alone asks for
// nothing: the first test's list of requests begins with the profile that loadUserProfile() asks
// for.
struct CreatorUnderTest {
    CreatorUnderTest() {
        // A plain pointer, so the struct remains the owner of the page and a test can destroy it
        // while the presenter lives on.
        presenter->view = page.get();
        presenter->interactor = requests;
        presenter->open({500});
    }
    std::unique_ptr<RecordingCreatorPage> page = std::make_unique<RecordingCreatorPage>();
    std::shared_ptr<RecordingCreatorRequests> requests = std::make_shared<RecordingCreatorRequests>();
    std::shared_ptr<OtherUsersTalentPresenter> presenter = std::make_shared<OtherUsersTalentPresenter>();
};

// Joins the gtest fixture and the wired presenter, so each TEST_F gets a new set and can name its
// members directly. The table tests build a CreatorUnderTest per case instead.
struct CreatorPresenterTest : ::testing::Test, CreatorUnderTest {};

TEST_F(CreatorPresenterTest, TheProfileThenTheVideosThenTheirNextPageNearTheEnd) {
    presenter->loadUserProfile();
    // An accepted profile draws the header and then asks for the shown tab, so the videos request
    // needs no call from the test.
    presenter->profileAnswered(profileAnswer(200, 12, true));
    presenter->videosAnswered(false, videosPage(200, 10, 1, 2));
    presenter->rowsShown(0, 9); // the first rows are still being laid out
    presenter->loadMoreHoldEnded();
    presenter->rowsShown(0, 5); // not near the end
    // With ten rows loaded, row 8 is the second to last (10 - 2), and reaching it asks for page 2.
    // Row 5 above is too early.
    presenter->rowsShown(0, 8);
    presenter->rowsShown(0, 9); // one page at a time
    presenter->videosAnswered(true, videosPage(200, 10, 2, 2));
    presenter->rowsShown(0, 19); // the last page has come
    // Five rowsShown() calls lead to a single "more" request: the others fall in the hold, too far
    // from the end, during a running request, or after page 2 of 2.
    EXPECT_EQ(requests->asked, (std::vector<std::string>{"profile 500", "videos 1/0", "videos 2/10 more"}));
    // The first page is drawn with "top" and followed by a hold. The second is drawn without
    // either, so the reader keeps their place.
    EXPECT_EQ(page->seen,
              (std::vector<std::string>{"profile loading on", "profile loading off", "header 12 followed",
                                        "list loading on", "list loading off", "list 10 top", "hold",
                                        "load more on", "load more off", "list 20"}));
    EXPECT_TRUE(presenter->state().isFollowed);
    EXPECT_EQ(presenter->state().totalPage, 2);
}

TEST(CreatorPresenter, WhatAFirstPageOfVideosLeaves) {
    struct Case {
        std::string name;
        // Holds either an answer or a failure, so decoded pages and network errors fit in one
        // table.
        ApiOutcome<VideoTalentEntity> answer;
        std::size_t rows;
        std::optional<std::string> message;
        bool held;
    };
    const std::vector<Case> cases = {
        {"a page", videosPage(200, 3, 1, 1), 3, std::nullopt, true},
        {"refused", videosPage(404, 3, 1, 1), 0, "Nothing here", false},
        {"no connection", creatorOffline(), 0, "offline", false},
        {"a body that does not read", ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0}, 0,
         "Internal Error", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case so that rows, messages and the hold do not carry over.
        CreatorUnderTest creator;
        creator.presenter->videosAnswered(false, c.answer);
        EXPECT_EQ(creator.presenter->state().videos.size(), c.rows);
        EXPECT_EQ(creator.presenter->state().errorMessage, c.message);
        // An accepted first page starts the hold; a failed one leaves no rows to page through and
        // must not set it.
        EXPECT_EQ(creator.presenter->state().isRequestLoadMore, c.held);
    }
}

// The count starts at 12 and moves to 13 or 11. The accepted answers themselves say 0 followers,
// so the change is worked out from the known count and not copied from the answer.
TEST(CreatorPresenter, AFollowCountsOnlyWhenTheServiceTookIt) {
    struct Case {
        std::string name;
        bool following;
        ApiOutcome<OtherUsersTalentProfileEntity> answer;
        std::int64_t followers;
        bool followed;
        std::optional<std::string> message;
    };
    const std::vector<Case> cases = {
        {"followed", false, profileAnswer(201, 0, true), 13, true, std::nullopt},
        {"unfollowed", true, profileAnswer(200, 0, false), 11, false, std::nullopt},
        {"refused", false, profileAnswer(404, 0, false), 12, false, "User not found"},
        {"no connection", false, creatorOffline(), 12, false, "offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreatorUnderTest creator;
        auto& p = *creator.presenter;
        p.profileAnswered(profileAnswer(200, 12, c.following));
        p.followTapped();
        // The profile answer has already asked for the videos, so the follow request is the last
        // entry. Its direction comes from the state the profile left.
        EXPECT_EQ(creator.requests->asked.back(), (c.following ? "unfollow 500" : "follow 500"));
        c.following ? p.unfollowAnswered(c.answer) : p.followAnswered(c.answer);
        EXPECT_EQ(p.state().profile.value()->totalFollowers, c.followers);
        EXPECT_EQ(p.state().isFollowed, c.followed);
        EXPECT_EQ(p.state().errorMessage, c.message);
    }
}

TEST_F(CreatorPresenterTest, TheCompetitionsTabStartsOverAndAFailedProfileShowsItsText) {
    // Tabs are numbered from 1, so 0 is refused, while 2 selects the competitions.
    EXPECT_FALSE(presenter->tabSelected(0));
    EXPECT_TRUE(presenter->tabSelected(2));
    EXPECT_EQ(requests->asked.back(), "competitions 1/0");
    EXPECT_EQ(presenter->state().selectedTab, OtherUsersTalentState::Tab::competitions);

    presenter->profileAnswered(creatorOffline());
    // A second failure straight after the first. Its data block must not be taken as a profile,
    // since the code is 404.
    presenter->profileAnswered(profileAnswer(404, 0, false));
    EXPECT_EQ(page->seen.back(), "profile error User not found");
    EXPECT_TRUE(presenter->state().profile.isLoading());   // nothing came to show
    EXPECT_EQ(requests->asked.back(), "competitions 1/0"); // no list without a profile
}

TEST(CreatorPresenter, AnswersAfterThePageLeftAreKeptAndDrawNothing) {
    CreatorUnderTest creator;
    auto& p = *creator.presenter;
    // Destroys the page while the presenter still has answers to come. Each answer below must find
    // that the view is gone and skip the drawing, yet still update the state.
    creator.page.reset();
    p.profileAnswered(profileAnswer(200, 3, false));
    p.videosAnswered(false, videosPage(200, 2, 1, 1));
    p.competitionsAnswered(true, creatorOffline());
    p.followAnswered(creatorOffline());
    EXPECT_EQ(p.state().videos.size(), 2u);
    p.itemTapped(0, 0); // no router: nothing opens, nothing breaks
}

} // namespace
} // namespace orvo
