#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "PlayerDetailFakes.hpp"

#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace orvo {
namespace {

using State = LoadState<EpisodeDetailModel>;

// The page drawn from each state of its detail. Opened without a content type, it asks for nothing.
class PlayerDetailPageTest : public support::UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        page = ModuleBuilder::createPlayerDetailModule({});
        show(page);
    }

    std::shared_ptr<PlayerDetailViewController> page;
};

TEST_F(PlayerDetailPageTest, LoadingShowsTheIndicatorAndLoadedTheDetail) {
    page->showEpisodeDetail(State::loading());
    EXPECT_TRUE(page->loadingIndicator->isAnimating());
    EXPECT_EQ(page->titlePlayer->text(), "");

    page->showEpisodeDetail(State::loaded(testing::episodeDetail()));
    EXPECT_FALSE(page->loadingIndicator->isAnimating());
    EXPECT_EQ(page->titlePlayer->text(), "Episode 3");
    EXPECT_EQ(page->descriptionLabel->text(), "The third one.");
    EXPECT_EQ(page->userShare, "https://orvo.example/e/42");
}

TEST_F(PlayerDetailPageTest, AFailureKeepsWhatThePageShowed) {
    page->showEpisodeDetail(State::loaded(testing::episodeDetail()));
    page->showEpisodeDetail(State::loading());

    page->showEpisodeDetail(State::failed("Internal Error"));

    EXPECT_FALSE(page->loadingIndicator->isAnimating());
    EXPECT_EQ(page->titlePlayer->text(), "Episode 3");
    EXPECT_EQ(page->descriptionLabel->text(), "The third one.");
    EXPECT_EQ(page->userShare, "https://orvo.example/e/42");
}

} // namespace
} // namespace orvo
