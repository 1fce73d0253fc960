// The Competition tab's presenter over a fake screen and a fake interactor: the lists' states, the
// folds, and the join and upload road; no network and no window.
#include "Classes/UGC/TalentCompetition/CompetitionTalentPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using Kind = CompetitionJoin::Step::Kind;

// Each drawing is kept as a full copy of the state, so a test can count the drawings and still
// read the latest one after the presenter has moved on.
class FakeCompetitionListsView : public CompetitionTalentViewProtocol {
public:
    void drawLists(const CompetitionTalentState& state) override { drawn.push_back(state); }
    void drawJoinStep(const CompetitionJoin::Step& step) override { steps.push_back(step); }

    std::vector<CompetitionTalentState> drawn;
    std::vector<CompetitionJoin::Step> steps;
};

// Nothing is answered from here. A test plays the answers itself through listAnswered,
// joinAnswered and uploadDataAnswered, which puts their order and their failures in its own hands.
class FakeCompetitionListsInteractor : public CompetitionTalentInteractorInputProtocol {
public:
    void getCompetitionList(ComListType type) override { lists.push_back(type); }
    void joinCompetition(std::int64_t competitionId) override { joins.push_back(competitionId); }
    void postUploadData(std::int64_t competitionId, const std::string& title) override {
        posts.push_back({competitionId, title});
    }

    struct Post {
        std::int64_t competitionId;
        std::string title;
        // The defaulted comparison lets EXPECT_EQ match a whole vector of posts against a literal
        // one.
        bool operator==(const Post&) const = default;
    };
    std::vector<ComListType> lists;
    std::vector<std::int64_t> joins;
    std::vector<Post> posts;
};

// Gives a group two cards, the number the cardCount checks below expect. The status stays unset,
// and the answer is still taken as a good one because its data is there.
CompetitionTalentEntity twoListedCompetitions() {
    CompetitionTalentEntity answer;
    answer.data.emplace(2);
    (*answer.data)[0].id = 7;
    (*answer.data)[1].id = 8;
    return answer;
}

StatusModel listStatusOf(std::int64_t code) {
    StatusModel status;
    status.code = code;
    return status;
}

class CompetitionTalentPresenterTest : public ::testing::Test {
protected:
    // The presenter gets the bare address of the screen while the fixture keeps ownership, so a
    // test can destroy the screen first and go on using the presenter.
    void SetUp() override {
        view = std::make_unique<FakeCompetitionListsView>();
        presenter = std::make_shared<CompetitionTalentPresenter>();
        presenter->view = view.get();
        presenter->interactor = interactor;
    }

    std::unique_ptr<FakeCompetitionListsView> view;
    std::shared_ptr<FakeCompetitionListsInteractor> interactor =
        std::make_shared<FakeCompetitionListsInteractor>();
    std::shared_ptr<CompetitionTalentPresenter> presenter;
};

TEST_F(CompetitionTalentPresenterTest, TheListsLoadTogetherAndTheSpinnerWaitsForTheLast) {
    presenter->loadCompetitionLists();
    EXPECT_EQ(interactor->lists,
              (std::vector<ComListType>{ComListType::now, ComListType::soon, ComListType::expired}));
    ASSERT_EQ(view->drawn.size(), 1u);
    EXPECT_EQ(view->drawn.back().pendingLists(), 3);

    // The answers come out of order and one is a failure. Both count as answered, so 3 pending
    // lists drop to 1.
    presenter->listAnswered(ComListType::expired, twoListedCompetitions());
    presenter->listAnswered(ComListType::now, ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0});
    EXPECT_EQ(view->drawn.back().pendingLists(), 1);
    presenter->listAnswered(ComListType::soon, twoListedCompetitions());

    const auto& shown = view->drawn.back();
    EXPECT_EQ(shown.pendingLists(), 0);
    EXPECT_EQ(shown.cardCount(ComListType::now), 0u) << "a failed group shows its header only";
    ASSERT_NE(shown.list(ComListType::now).failure(), nullptr);
    EXPECT_EQ(*shown.list(ComListType::now).failure(), "Internal Error");
    EXPECT_EQ(shown.cardCount(ComListType::soon), 2u);
    EXPECT_EQ(shown.cardCount(ComListType::expired), 2u);
}

TEST_F(CompetitionTalentPresenterTest, AFoldedGroupKeepsItsCardsHiddenAcrossLaterAnswers) {
    presenter->loadCompetitionLists();
    // The fold is set before the cards arrive, so the answer itself must not open the group again.
    presenter->setExpanded(ComListType::soon, false);
    presenter->listAnswered(ComListType::soon, twoListedCompetitions());
    EXPECT_EQ(view->drawn.back().cardCount(ComListType::soon), 0u);
    // cardCount tells how many cards are shown, 0 while folded, whereas competitions gives the
    // stored list. That is why opening the group brings back 2 cards without a new request.
    ASSERT_NE(presenter->state().competitions(ComListType::soon), nullptr);
    presenter->setExpanded(ComListType::soon, true);
    EXPECT_EQ(view->drawn.back().cardCount(ComListType::soon), 2u);
}

TEST_F(CompetitionTalentPresenterTest, AnAcceptedJoinLeadsToTheUploadOfTheConfirmedFile) {
    presenter->join(7);
    EXPECT_EQ(interactor->joins, std::vector<std::int64_t>{7});
    const auto clip = *platform::URL::parse("file:///tmp/clip.mov");
    presenter->uploadConfirmed(clip, "too early");
    EXPECT_TRUE(interactor->posts.empty()) << "nothing registers before a join is accepted";

    JoinCompetitionModel accepted;
    accepted.status = listStatusOf(200);
    presenter->joinAnswered(7, accepted);
    ASSERT_EQ(view->steps.size(), 1u);
    EXPECT_EQ(view->steps[0].kind, Kind::openUpload);

    presenter->uploadConfirmed(clip, "My dance");
    // uploadConfirmed takes just a file and a title, so the 7 in the post has to come from the
    // join accepted before it.
    EXPECT_EQ(interactor->posts, (std::vector<FakeCompetitionListsInteractor::Post>{{7, "My dance"}}));
    CategoryTalentPostEntity registered;
    registered.status = listStatusOf(200);
    registered.data.emplace();
    registered.data->id = 4321;
    presenter->uploadDataAnswered(registered);
    ASSERT_EQ(view->steps.size(), 2u);
    EXPECT_EQ(view->steps[1].kind, Kind::upload);
    EXPECT_EQ(view->steps[1].videoId, 4321);
    // The registration answer brings the video id alone. The file was given earlier, at
    // uploadConfirmed, and has to be held until this step joins the two.
    EXPECT_EQ(view->steps[1].file, clip);
}

TEST_F(CompetitionTalentPresenterTest, AnswersAfterTheScreenLeftChangeStateAndDrawNothing) {
    // With the screen destroyed, the calls below must reach the state without touching the old
    // address.
    view.reset();
    presenter->loadCompetitionLists();
    presenter->listAnswered(ComListType::now, twoListedCompetitions());
    JoinCompetitionModel refused;
    refused.status = listStatusOf(403);
    presenter->joinAnswered(7, refused);
    // One of three lists has answered, which leaves 2. The refused join does not count here.
    EXPECT_EQ(presenter->state().pendingLists(), 2);
    EXPECT_EQ(presenter->state().cardCount(ComListType::now), 2u);
}

} // namespace
} // namespace orvo
