/*
 * Drives the story line-up presenter with fakes for its interactor, cell and home page. A test
 * hands the presenter an entity through show(), passes a cell and a page id to cellShown(), then
 * plays the interactor's part by calling storiesAnswered() itself, so no network or run loop is
 * involved. The fakes record what they are told, and the tests compare those records with the
 * presenter's kept state and with the entity, which test and presenter share.
 */
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// An interactor that writes down the home pages asked for.
struct FakeStories : CellSliderStoryLineUpInteractorInputProtocol {
    // Repeated ids are kept, so the size counts requests as well as showing which pages they were
    // for.
    std::vector<std::int64_t> asked;
    void fetchStories(std::int64_t homePageId) override { asked.push_back(homePageId); }
};

// A cell that keeps every state it is asked to draw.
struct FakeCell : CellSliderStoryLineUpDelegate {
    std::vector<LoadState<AllStoryModel>> drawn;
    void drawStories(const LoadState<AllStoryModel>& stories) override { drawn.push_back(stories); }
};

// The home page, counting the new diffs it is asked for.
struct FakeHome : HomeNewSectionControllerDelegate {
    int updates = 0;
    void updateList() override { ++updates; }
    void showPopUpMessage(const std::string&) override {}
    void showSectionToast(const std::string&) override {}
    void openLineupItem(const LandscapeLargeCollectionCellEntity&) override {}
    void removeEmptySection(const kits::listdiff::ListDiffable&) override {}
    void pushScreen(std::shared_ptr<platform::UIViewController>, bool) override {}
    void openWebLink(const std::string&, std::int64_t, const std::string&) override {}
    void pushNavigationWithType(ContentTapItem) override {}
};

// The groups are default-constructed because the tests look only at their number. Zero gives a
// list that is present but empty, which must not be mistaken for a failure.
AllStoryModel stories(std::size_t groups) {
    AllStoryModel model;
    model.data = std::vector<AllStoryItemModel>(groups);
    return model;
}

class CellSliderStoryLineUpPresenterTest : public ::testing::Test {
protected:
    // The case loop also calls this by hand, after replacing the entity and the presenter, to wire
    // up the new pair.
    void SetUp() override {
        entity->isStoryCellAvailable = true;
        presenter->interactor = lines;
        // The last test destroys the home page before an answer arrives, so the presenter must be
        // able to notice that this delegate is gone.
        presenter->delegate = home.get();
        presenter->show(entity);
    }

    std::shared_ptr<CellSliderStoryLineUpEntity> entity = std::make_shared<CellSliderStoryLineUpEntity>();
    std::shared_ptr<FakeStories> lines = std::make_shared<FakeStories>();
    std::shared_ptr<FakeHome> home = std::make_shared<FakeHome>();
    std::shared_ptr<FakeCell> cell = std::make_shared<FakeCell>();
    std::shared_ptr<CellSliderStoryLineUpPresenter> presenter =
        std::make_shared<CellSliderStoryLineUpPresenter>();
};

// What each answer leaves: the stories drawn, or the failure kept and the section made unavailable.
TEST_F(CellSliderStoryLineUpPresenterTest, EachAnswerIsKeptAndDrawnAndAFailureShrinksTheSection) {
    struct Case {
        const char* name;
        ApiOutcome<AllStoryModel> outcome;
        std::optional<std::size_t> groups; // shown; none: failed
        std::string failure;
    };
    const std::vector<Case> cases = {
        {"three groups", stories(3), 3, ""},
        {"no groups", stories(0), 0, ""},
        {"refused", ApiFailure{ApiFailure::Kind::status, "Not now"}, std::nullopt, "Not now"},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error"}, std::nullopt,
         "Internal Error"},
        {"offline", ApiFailure{ApiFailure::Kind::network, "offline"}, std::nullopt, "offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes outlive each case while the checks use absolute counts, so their records are
        // emptied first.
        cell->drawn.clear();
        home->updates = 0;
        lines->asked.clear();
        // A failure leaves its entity unavailable, and a presenter that already holds stories
        // keeps them while asking again. With the old pair, the second case would therefore not
        // find the loading state expected below.
        entity = std::make_shared<CellSliderStoryLineUpEntity>();
        presenter = std::make_shared<CellSliderStoryLineUpPresenter>();
        SetUp();
        presenter->cellShown(cell.get(), 7);
        EXPECT_EQ(lines->asked, std::vector<std::int64_t>{7});
        ASSERT_TRUE(presenter->state().stories);
        EXPECT_TRUE(presenter->state().stories->isLoading());

        presenter->storiesAnswered(c.outcome);
        ASSERT_FALSE(cell->drawn.empty());
        EXPECT_EQ(cell->drawn.back(), *presenter->state().stories) << "the cell draws what is kept";
        const auto& kept = *presenter->state().stories;
        // This tests whether a count is present, not its value: zero groups takes the success
        // branch, so an empty answer leaves the section available and asks the home page for no
        // update.
        if (c.groups) {
            ASSERT_NE(kept.value(), nullptr);
            EXPECT_EQ(kept.value()->data->size(), *c.groups);
            EXPECT_TRUE(presenter->isAvailable());
            EXPECT_EQ(home->updates, 0);
        } else {
            ASSERT_NE(kept.failure(), nullptr);
            EXPECT_EQ(*kept.failure(), c.failure);
            EXPECT_FALSE(presenter->isAvailable());
            EXPECT_EQ(entity->isStoryCellAvailable, false) << "the home list's entity says so";
            // The failure must reach the home page as exactly one request for a new list.
            EXPECT_EQ(home->updates, 1);
        }
    }
}

// Each hand-out of the cell asks again (no first-load guard); a cell handed out again keeps what it
// shows until the next answer, another cell is drawn at once.
TEST_F(CellSliderStoryLineUpPresenterTest, EveryHandOutAsksAgainAndOnlyANewCellIsDrawnAtOnce) {
    presenter->cellShown(cell.get(), 7);
    presenter->storiesAnswered(stories(2));
    // The first hand-out drew nothing while the stories were loading; the single drawing comes
    // from the answer.
    ASSERT_EQ(cell->drawn.size(), 1u);
    presenter->cellShown(cell.get(), 7);
    EXPECT_EQ(cell->drawn.size(), 1u) << "the cell keeps its watched groups";
    EXPECT_NE(presenter->state().stories->value(), nullptr) << "the stories stay while asked again";
    auto other = std::make_shared<FakeCell>();
    presenter->cellShown(other.get(), 7);
    ASSERT_EQ(other->drawn.size(), 1u);
    EXPECT_NE(other->drawn[0].value(), nullptr);
    // Two hand-outs of the first cell and one of the other make three requests.
    EXPECT_EQ(lines->asked.size(), 3u) << "scrolled back into view, the section asks again";
    presenter->storiesAnswered(stories(3));
    // One drawing came from the hand-out and one from the answer, which goes to the cell shown
    // last.
    ASSERT_EQ(other->drawn.size(), 2u) << "the new answer replaces the strip";

    auto next = std::make_shared<CellSliderStoryLineUpEntity>();
    next->isStoryCellAvailable = true;
    presenter->show(next);
    presenter->cellShown(other.get(), 7);
    EXPECT_EQ(lines->asked.size(), 4u) << "a new entity (the home page refreshed) asks too";
}

// An entity already unavailable asks for nothing, and an answer after the cell and the home page
// have gone is kept without drawing.
TEST_F(CellSliderStoryLineUpPresenterTest, NothingIsAskedWhenUnavailableAndLateAnswersAreOnlyKept) {
    // The flag changes after show() has already received this entity. The presenter has to read it
    // from the shared object when the cell is shown, not remember the value it saw earlier.
    entity->isStoryCellAvailable = false;
    presenter->cellShown(cell.get(), 7);
    EXPECT_TRUE(lines->asked.empty());
    // With no request made, the state stays empty; it does not even become loading.
    EXPECT_FALSE(presenter->state().stories);

    entity->isStoryCellAvailable = true;
    presenter->cellShown(cell.get(), 7);
    ASSERT_EQ(lines->asked.size(), 1u);
    cell.reset();
    home.reset();
    // With both receivers destroyed, the failure must still be recorded in the state, and the
    // section still becomes unavailable.
    presenter->storiesAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(presenter->cell(), nullptr);
    ASSERT_NE(presenter->state().stories->failure(), nullptr);
    EXPECT_FALSE(presenter->isAvailable());
}

} // namespace
} // namespace orvo
