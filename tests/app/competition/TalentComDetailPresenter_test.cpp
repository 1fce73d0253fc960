// A competition's detail page presenter over a fake page and a fake interactor: what it asks for,
// what each answer leaves in its state, paging, and the join road; no network and no window.
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Reduces each drawing to the one value a test cares about, such as the number of videos or the
// selected tab. The vectors then show how often the page was drawn as well as with what.
class FakeDetailPage : public TalentComDetailViewProtocol {
public:
    void drawLoading(const TalentComDetailState& state) override { loading.push_back(state.isLoading); }
    void drawDetail(const TalentComDetailEntityModel& detail) override { titles.push_back(detail.title); }
    void drawVideos(const TalentComDetailState& state) override { grids.push_back(state.videos.size()); }
    void drawLeaderboard(const TalentComDetailState& state) override {
        leaderboards.push_back(state.contestants.size());
    }
    void drawTab(const TalentComDetailState& state) override { tabs.push_back(state.selectedTab); }
    void drawJoinStep(const CompetitionJoin::Step& step) override { steps.push_back(step); }

    std::vector<bool> loading;
    std::vector<std::string> titles;
    std::vector<std::size_t> grids;
    std::vector<std::size_t> leaderboards;
    std::vector<int> tabs;
    std::vector<CompetitionJoin::Step> steps;
};

// Writes each call as a line of text into one shared list, so a single comparison covers the kind
// of request, its arguments and the order. A further page ends in " more", which sets it apart
// from a first page.
class FakeDetailInteractor : public TalentComDetailInteractorInputProtocol {
public:
    void getCompetitionDetail(std::int64_t id) override { sent.push_back("detail " + std::to_string(id)); }
    void getVideos(std::int64_t id, std::int64_t page, std::int64_t length, bool isLoadMore) override {
        sent.push_back("videos " + std::to_string(id) + " page " + std::to_string(page) + " of " +
                       std::to_string(length) + (isLoadMore ? " more" : ""));
    }
    void getLeaderboard(std::int64_t id) override { sent.push_back("leaderboard " + std::to_string(id)); }
    void joinCompetition(std::int64_t id) override { sent.push_back("join " + std::to_string(id)); }
    void postUploadData(std::int64_t id, const std::string& title) override {
        sent.push_back("post " + std::to_string(id) + " " + title);
    }
    void getPinnedVideos(std::int64_t id) override { sent.push_back("pinned " + std::to_string(id)); }

    std::vector<std::string> sent;
};

// The message goes into the client text, which is what the grid is expected to show: code 500 with
// "Server busy" ends up as the grid error "Server busy".
StatusModel detailStatusOf(std::int64_t code, std::string message = "") {
    StatusModel status;
    status.code = code;
    status.messageClient = std::move(message);
    return status;
}

std::vector<VideoTalentEntityModel> someVideos(std::size_t count) {
    return std::vector<VideoTalentEntityModel>(count);
}

// A good answer whose paging block drives the next request. videoPage(1, 3, 2) brings two videos
// and says that page 1 of 3 is loaded, so a pull may ask for page 2.
VideoTalentEntity videoPage(std::int64_t current, std::int64_t total, std::size_t count) {
    VideoTalentEntity answer;
    answer.status = detailStatusOf(200);
    answer.data = someVideos(count);
    answer.meta.emplace();
    answer.meta->pagination.currentPage = current;
    answer.meta->pagination.totalPage = total;
    return answer;
}

// The id given here becomes the shown competition, which joins depend on. The leaderboard flag
// decides whether a page opened by id asks for the leaderboard again.
TalentComDetailEntity detailAnswerOf(std::int64_t id, bool leaderboard) {
    TalentComDetailEntity answer;
    answer.data.id = id;
    answer.data.title = "Dance Off";
    answer.data.isLeaderboard = leaderboard;
    return answer;
}

class TalentComDetailPresenterTest : public ::testing::Test {
protected:
    // A page opens either from a record or from a bare id, and the tests fill one of the two.
    // Calling it again replaces the presenter and its state but keeps the page and the interactor,
    // so earlier requests remain in the list.
    void build(std::optional<CompetitionTalentEntityModel> record, std::optional<std::int64_t> id) {
        presenter = std::make_shared<TalentComDetailPresenter>();
        presenter->view = pageView.get();
        presenter->interactor = interactor;
        presenter->competition = std::move(record);
        presenter->competitionId = id;
    }

    static CompetitionTalentEntityModel record(bool leaderboard) {
        CompetitionTalentEntityModel competition;
        competition.id = 7;
        competition.leaderboard = leaderboard;
        return competition;
    }

    // Held by the fixture alone, so the last test can destroy the page while the presenter lives
    // on.
    std::unique_ptr<FakeDetailPage> pageView = std::make_unique<FakeDetailPage>();
    std::shared_ptr<FakeDetailInteractor> interactor = std::make_shared<FakeDetailInteractor>();
    std::shared_ptr<TalentComDetailPresenter> presenter;
};

TEST_F(TalentComDetailPresenterTest, ARecordAsksForDetailPinnedAndLeaderboardThenThePageBehindThePins) {
    build(record(true), std::nullopt);
    presenter->loadData();
    // The videos are missing on purpose: a page opened from a record waits for the pinned ones
    // before it asks for its first page.
    EXPECT_EQ(interactor->sent, (std::vector<std::string>{"detail 7", "pinned 7", "leaderboard 7"}));
    EXPECT_EQ(pageView->loading, std::vector<bool>{true});

    presenter->detailAnswered(detailAnswerOf(7, true));
    PinnedVideoTalentEntity pinned;
    pinned.status = detailStatusOf(200);
    pinned.data = someVideos(1);
    presenter->pinnedVideosAnswered(pinned);
    // Paging starts at 1 here, while a page opened by id starts at 0.
    EXPECT_EQ(interactor->sent.back(), "videos 7 page 1 of 100");
    // One pinned video and three from the page give the four expected below.
    presenter->videosAnswered(false, videoPage(1, 3, 3));

    const auto& state = presenter->state();
    EXPECT_FALSE(state.isLoading);
    EXPECT_EQ(state.shownCompetitionId(), 7);
    EXPECT_EQ(pageView->titles, std::vector<std::string>{"Dance Off"});
    EXPECT_EQ(state.videos.size(), 4u) << "the pinned video first, then the page";
    EXPECT_EQ(state.totalPage, 3);
    EXPECT_EQ(interactor->sent.size(), 4u) << "a record's page asks for its leaderboard once";
}

TEST_F(TalentComDetailPresenterTest, AnIdAsksForPageZeroAndTheLeaderboardAgainWhenTheDetailHasOne) {
    build(std::nullopt, 7);
    presenter->loadData();
    presenter->detailAnswered(detailAnswerOf(7, true));
    // The first leaderboard request belongs to loadData and the second to the detail answer that
    // reports one. No pinned videos are asked for on this road.
    EXPECT_EQ(interactor->sent, (std::vector<std::string>{"detail 7", "videos 7 page 0 of 100",
                                                          "leaderboard 7", "leaderboard 7"}));
    presenter->videosAnswered(false, videoPage(1, 1, 2));
    // The same page arrives twice. Appending would give 4 videos, replacing gives 2.
    presenter->videosAnswered(false, videoPage(1, 1, 2));
    EXPECT_EQ(presenter->state().videos.size(), 2u) << "a refresh replaces the list of an id's page";
}

TEST_F(TalentComDetailPresenterTest, WhatTheFirstPageAnswersLeaveInTheGrid) {
    struct Case {
        std::string name;
        ApiOutcome<VideoTalentEntity> outcome;
        // Empty means no error at all, while an empty text is an error without words. The grid
        // must keep the two apart: a 404 is the first, a missing status block the second.
        std::optional<std::string> error;
    };
    VideoTalentEntity notFound;
    notFound.status = detailStatusOf(404, "Not found");
    VideoTalentEntity busy;
    busy.status = detailStatusOf(500, "Server busy");
    const std::vector<Case> cases = {
        {"404 says No Videos", notFound, std::nullopt},
        {"another code shows its message", busy, "Server busy"},
        {"no status block shows an empty error cell", VideoTalentEntity{}, ""},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0}, "Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new presenter for each case, so no error text is carried over from the one before.
        build(std::nullopt, 7);
        presenter->loadData();
        presenter->videosAnswered(false, c.outcome);
        EXPECT_FALSE(presenter->state().isLoading);
        EXPECT_TRUE(presenter->state().videos.empty());
        EXPECT_EQ(presenter->state().gridError, c.error);
    }
}

TEST_F(TalentComDetailPresenterTest, FurtherPagesFollowALongPullOneAtATimeUntilTheLast) {
    build(record(false), std::nullopt);
    presenter->loadData();
    // Two videos on page 1 of 2, so neither an empty grid nor a last page explains why the pull
    // below is ignored.
    presenter->videosAnswered(false, videoPage(1, 2, 2));
    presenter->pulledPastEnd(40);
    // The last request is still the pinned one, which also shows that a record without a
    // leaderboard asks for none.
    EXPECT_EQ(interactor->sent.back(), "pinned 7") << "just after the first page a pull asks for nothing";

    build(record(false), std::nullopt); // a page whose first answer came a while ago
    // A pinned answer with no status and no data must still release the request for the first
    // page, or the grid would stay empty for good.
    presenter->pinnedVideosAnswered(PinnedVideoTalentEntity{});
    // The first page fails, so the grid has nothing to pull past and the next pull must not send a
    // request.
    presenter->videosAnswered(false, ApiFailure{ApiFailure::Kind::network, "offline", 0});
    presenter->pulledPastEnd(40);
    EXPECT_EQ(interactor->sent.back(), "videos 7 page 1 of 100") << "no videos, no paging";
}

TEST_F(TalentComDetailPresenterTest, AFailedLoadMoreKeepsTheGridAndAllowsAnotherPull) {
    build(record(false), std::nullopt);
    // Fed in without loadData, so the request list is still empty and the checks below see what
    // the pulls alone send.
    presenter->videosAnswered(true, videoPage(1, 3, 2)); // a grid of two, page 1 of 3
    presenter->pulledPastEnd(31);
    EXPECT_TRUE(interactor->sent.empty()) << "31 points are not enough";
    // 32 is the first whole distance that counts. The pull of 40 after it falls into the running
    // request and must send nothing.
    presenter->pulledPastEnd(32);
    presenter->pulledPastEnd(40);
    EXPECT_EQ(interactor->sent, std::vector<std::string>{"videos 7 page 2 of 100 more"});
    EXPECT_TRUE(presenter->state().isLoadingMore);

    // The failure has to clear the loading mark, or no later pull would get through. Page 1
    // remains the last one loaded.
    presenter->videosAnswered(true, ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_FALSE(presenter->state().isLoadingMore);
    EXPECT_EQ(presenter->state().videos.size(), 2u);
    presenter->pulledPastEnd(32);
    // Two videos join the two already there, and 3 of 3 marks the end, so the next pull leaves the
    // count at two requests.
    presenter->videosAnswered(true, videoPage(3, 3, 2));
    EXPECT_EQ(presenter->state().videos.size(), 4u);
    presenter->pulledPastEnd(32);
    EXPECT_EQ(interactor->sent.size(), 2u) << "the last page asks for no more";
}

TEST_F(TalentComDetailPresenterTest, AFailedReloadKeepsTheDetailAndAnUndecodableLeaderboardIsDropped) {
    build(std::nullopt, 7);
    presenter->detailAnswered(detailAnswerOf(7, false));
    // The reload fails after a good answer. The detail stays and the error goes to the grid.
    presenter->detailAnswered(ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_EQ(presenter->state().shownCompetitionId(), 7);
    EXPECT_EQ(presenter->state().gridError, "offline");

    // A leaderboard that cannot be decoded neither replaces the earlier grid error nor draws an
    // empty board.
    presenter->leaderboardAnswered(ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0});
    EXPECT_EQ(presenter->state().gridError, "offline");
    EXPECT_TRUE(pageView->leaderboards.empty());
}

TEST_F(TalentComDetailPresenterTest, TheJoinGoesToTheShownCompetitionAndAClosedUploadShowsInTheGrid) {
    build(std::nullopt, 7);
    // The id passed to build is not enough for a join. It takes its target from the detail that
    // has been answered.
    presenter->joinTapped();
    EXPECT_TRUE(interactor->sent.empty()) << "no detail shown, nothing to join";
    presenter->detailAnswered(detailAnswerOf(7, false));
    presenter->joinTapped();
    JoinCompetitionModel accepted;
    accepted.status = detailStatusOf(200);
    presenter->joinAnswered(7, accepted);
    ASSERT_EQ(pageView->steps.size(), 1u);
    EXPECT_EQ(pageView->steps[0].kind, CompetitionJoin::Step::Kind::openUpload);

    presenter->uploadConfirmed(*platform::URL::parse("file:///tmp/clip.mov"), "My dance");
    // Two taps but one join, since the first came before the detail. The post takes its 7 from the
    // accepted join.
    EXPECT_EQ(interactor->sent, (std::vector<std::string>{"join 7", "post 7 My dance"}));
    CategoryTalentPostEntity closed;
    closed.status = detailStatusOf(500, "Upload is closed for this competition");
    presenter->uploadDataAnswered(closed);
    // A refused registration adds no further step. Its message goes to the grid instead.
    EXPECT_EQ(pageView->steps.size(), 1u);
    EXPECT_EQ(presenter->state().gridError, "Upload is closed for this competition");
}

TEST_F(TalentComDetailPresenterTest, TabsOutsideTheThreeAreIgnoredAndAnswersAfterThePageLeftDrawNothing) {
    build(std::nullopt, 7);
    presenter->selectTab(2);
    // The tabs are 0 to 2, so 3 is the first index outside and must not be drawn.
    presenter->selectTab(3);
    EXPECT_EQ(pageView->tabs, std::vector<int>{2});
    // From here the presenter has no page to draw on, yet the answers must still fill its state:
    // the two videos below arrive after the page is gone.
    pageView.reset();
    presenter->detailAnswered(detailAnswerOf(7, false));
    presenter->videosAnswered(false, videoPage(1, 1, 2));
    EXPECT_EQ(presenter->state().videos.size(), 2u);
}

} // namespace
} // namespace orvo
