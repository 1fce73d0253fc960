// A competition category's grid presenter over a fake page and a fake interactor: the ids it asks
// with, paging one page at a time, and how it judges each page; no network and no window.
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvo {
namespace {

// Turns each call into a short text at the moment it comes. The state goes on changing afterwards,
// so keeping a reference to it would show the last picture instead of the one drawn.
class FakeCategoryGrid : public HomeTalentDetailViewProtocol {
public:
    void drawVideos(const HomeTalentDetailState& state) override {
        drawn.push_back(state.isLoadingMore() ? "loading more"
                                              : std::to_string(state.videos.size()) + " videos");
    }
    void refreshBanner(const HomeTalentDetailState& state) override {
        drawn.push_back("banner over " + std::to_string(state.videos.size()));
    }
    std::vector<std::string> drawn;
};

// Records requests and answers none. A test hands the answer to detailVideosAnswered itself, so a
// request stays in flight for as long as the test needs.
class FakeCategoryInteractor : public HomeTalentDetailInteractorInputProtocol {
public:
    void getHomeDetailVideos(std::int64_t competitionID, std::int64_t categoryID, std::int64_t page,
                             std::int64_t length) override {
        sent.push_back(std::to_string(competitionID) + "/" + std::to_string(categoryID) + " page " +
                       std::to_string(page) + " of " + std::to_string(length));
    }
    std::vector<std::string> sent;
};

// The code is the one inside the body's status block. Of the pagination only the page total is
// filled in, so which page has come must be known from the presenter's own cursor.
HomeTalentDetailEntity categoryPage(std::int64_t code, std::size_t count, std::int64_t totalPage,
                                    std::string message = "") {
    HomeTalentDetailEntity answer;
    answer.status.emplace();
    answer.status->code = code;
    answer.status->messageClient = std::move(message);
    answer.data = std::vector<VideoTalentEntityModel>(count);
    answer.meta.emplace();
    answer.meta->pagination.totalPage = totalPage;
    return answer;
}

class HomeTalentDetailPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The presenter gets a plain pointer while the fixture alone owns the grid, which lets a
        // test destroy the page by resetting grid.
        presenter->view = grid.get();
        presenter->interactor = interactor;
        HomeTalentDetailInput link;
        link.competitionID = 7;
        link.categoryID = 32;
        link.headerName = "Dance";
        link.isFromLink = true;
        presenter->open(link);
    }

    std::unique_ptr<FakeCategoryGrid> grid = std::make_unique<FakeCategoryGrid>();
    std::shared_ptr<FakeCategoryInteractor> interactor = std::make_shared<FakeCategoryInteractor>();
    std::shared_ptr<HomeTalentDetailPresenter> presenter = std::make_shared<HomeTalentDetailPresenter>();
};

TEST_F(HomeTalentDetailPresenterTest, ALinkAsksWithItsIdsAndPagesFollowLongPullsOneAtATime) {
    EXPECT_EQ(presenter->title(), "Dance");
    presenter->loadFirstPage();
    presenter->loadFirstPage();
    // Page 1 has not been answered yet, so neither the second call nor this pull may send
    // anything.
    presenter->pulledPastEnd(40);
    EXPECT_EQ(interactor->sent, std::vector<std::string>{"7/32 page 1 of 100"}) << "one request at a time";

    presenter->detailVideosAnswered(categoryPage(200, 4, 2));
    // 31 points fall short and 32 are enough; the pull of 40 that follows is long enough too, but
    // page 2 is already in flight.
    presenter->pulledPastEnd(31);
    presenter->pulledPastEnd(32);
    presenter->pulledPastEnd(40);
    EXPECT_EQ(interactor->sent.back(), "7/32 page 2 of 100");
    EXPECT_EQ(interactor->sent.size(), 2u);
    EXPECT_TRUE(presenter->state().lastPage->isLoading());
    presenter->detailVideosAnswered(categoryPage(200, 4, 2));
    // The figure is the number of videos in that page, 4, not the 8 in the list by now.
    EXPECT_EQ(*presenter->state().lastPage, LoadState<std::size_t>::loaded(4));
    presenter->pulledPastEnd(40);
    EXPECT_EQ(interactor->sent.size(), 2u) << "the last page has come";
    // For each answer the banner is refreshed before the new videos join the list: over 0 and then
    // 4 videos, over 4 and then 8. The calls that were turned down have drawn nothing.
    EXPECT_EQ(grid->drawn, (std::vector<std::string>{"banner over 0", "4 videos", "loading more",
                                                     "banner over 4", "8 videos"}));
}

TEST_F(HomeTalentDetailPresenterTest, ARefusedOrFailedPageAddsNothingKeepsItsTextAndIsAskedAgain) {
    struct Case {
        std::string name;
        ApiOutcome<HomeTalentDetailEntity> outcome;
        LoadState<std::size_t> kept;
    };
    // The 404 row carries four videos, which must still not reach the list. An empty page with
    // code 200 counts as loaded with 0 and not as failed, yet it is asked for again like the
    // others.
    const std::vector<Case> cases = {
        {"404", categoryPage(404, 4, 2, "Not found"), LoadState<std::size_t>::failed("Not found")},
        {"no status block", HomeTalentDetailEntity{}, LoadState<std::size_t>::failed("")},
        {"offline", ApiFailure{ApiFailure::Kind::network, "offline", 0},
         LoadState<std::size_t>::failed("offline")},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0},
         LoadState<std::size_t>::failed("Internal Error")},
        {"an empty page", categoryPage(200, 0, 0), LoadState<std::size_t>::loaded(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new presenter, with no view and without open, which is why its requests
        // carry the ids 0/0. The interactor is shared by the rows, so its record is cleared.
        presenter = std::make_shared<HomeTalentDetailPresenter>();
        presenter->interactor = interactor;
        interactor->sent.clear();
        presenter->loadFirstPage();
        presenter->detailVideosAnswered(c.outcome);
        EXPECT_TRUE(presenter->state().videos.empty());
        EXPECT_EQ(*presenter->state().lastPage, c.kept);
        // A cursor still in flight would swallow the next loadFirstPage, and the page could not be
        // asked for again.
        EXPECT_FALSE(presenter->state().cursor.inFlight());
        presenter->loadFirstPage();
        EXPECT_EQ(interactor->sent, (std::vector<std::string>{"0/0 page 1 of 100", "0/0 page 1 of 100"}));
    }
}

TEST_F(HomeTalentDetailPresenterTest,
       ATappedSectionAsksWithItsTabAndSectionAndAnAnswerAfterThePageLeftDrawsNothing) {
    // From a tap the first id is the tab's and the second the section's, giving 9/41, and the
    // title is the section's name.
    HomeTalentEntityModel tab;
    tab.id = 9;
    HomeTalentDescriptionModel section;
    section.id = 41;
    section.name = "Covers";
    HomeTalentDetailInput tapped;
    tapped.talent = tab;
    tapped.talentDetail = section;
    presenter->open(tapped);
    EXPECT_EQ(presenter->title(), "Covers");
    presenter->loadFirstPage();
    EXPECT_EQ(interactor->sent, std::vector<std::string>{"9/41 page 1 of 100"});
    // The page goes away while its request is in flight. The answer must then be kept without a
    // call to the destroyed grid.
    grid.reset();
    presenter->detailVideosAnswered(categoryPage(200, 2, 1));
    EXPECT_EQ(presenter->state().videos.size(), 2u);
}

} // namespace
} // namespace orvo
