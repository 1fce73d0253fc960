#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"

#include "PlayerDetailFakes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using testing::FakePlayerDetailInteractor;
using testing::FakePlayerDetailPage;
using State = LoadState<EpisodeDetailModel>;

class PlayerDetailPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        presenter->interactor = interactor;
        interactor->output = presenter;
        presenter->view = page.get();
    }

    std::shared_ptr<PlayerDetailPresenter> presenter = std::make_shared<PlayerDetailPresenter>();
    std::shared_ptr<FakePlayerDetailInteractor> interactor = std::make_shared<FakePlayerDetailInteractor>();
    std::unique_ptr<FakePlayerDetailPage> page = std::make_unique<FakePlayerDetailPage>();
};

TEST_F(PlayerDetailPresenterTest, AsksTheInteractorAndShowsTheDetailLoading) {
    presenter->getEpisode(42);

    EXPECT_EQ(interactor->episodesAsked, std::vector<std::int64_t>{42});
    EXPECT_EQ(page->shown, std::vector<State>{State::loading()});
}

TEST_F(PlayerDetailPresenterTest, HandsEachAnswerToThePageAsAState) {
    struct Case {
        std::string name;
        std::function<void(PlayerDetailInteractorOutputProtocol&)> answer;
        State shown;
    };
    const std::vector<Case> cases = {
        {"decoded answer", [](auto& out) { out.episodeDetailLoaded(testing::episodeDetail()); },
         State::loaded(testing::episodeDetail())},
        {"transport failure",
         [](auto& out) {
             out.episodeDetailFailed({ApiFailure::Kind::network, "The request timed out."});
         },
         State::failed("The request timed out.")},
        {"answer that does not decode",
         [](auto& out) {
             out.episodeDetailFailed({ApiFailure::Kind::decode, "Internal Error"});
         },
         State::failed("Internal Error")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->shown.clear();
        presenter->getEpisode(42);
        c.answer(*interactor->output.lock());
        EXPECT_EQ(page->shown, (std::vector<State>{State::loading(), c.shown}));
    }
}

TEST_F(PlayerDetailPresenterTest, AnAnswerAfterThePageHasGoneIsDropped) {
    presenter->getEpisode(42);
    page.reset();

    presenter->episodeDetailLoaded(testing::episodeDetail());
    presenter->episodeDetailFailed({ApiFailure::Kind::network, "offline"});

    EXPECT_EQ(presenter->view.get(), nullptr);
    EXPECT_EQ(interactor->episodesAsked.size(), 1u);
}

TEST(LoadStateTest, EachCaseAnswersOnlyItsOwnQuestion) {
    const auto loading = State::loading();
    EXPECT_TRUE(loading.isLoading());
    EXPECT_EQ(loading.value(), nullptr);
    EXPECT_EQ(loading.failure(), nullptr);

    const auto loaded = State::loaded(testing::episodeDetail());
    EXPECT_FALSE(loaded.isLoading());
    ASSERT_NE(loaded.value(), nullptr);
    EXPECT_EQ(loaded.value()->data.title, "Episode 3");
    EXPECT_EQ(loaded.failure(), nullptr);

    const auto failed = State::failed("Internal Error");
    EXPECT_FALSE(failed.isLoading());
    EXPECT_EQ(failed.value(), nullptr);
    ASSERT_NE(failed.failure(), nullptr);
    EXPECT_EQ(*failed.failure(), "Internal Error");
    EXPECT_NE(failed, State::failed("Server in problem"));
}

} // namespace
} // namespace orvo
