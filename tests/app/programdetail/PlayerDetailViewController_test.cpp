/*
 * Hands the player detail page loading, loaded and failed states directly through drawDetail and
 * reads the result from its outlets, so no answer from the service is involved.
 */
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "PlayerDetailFakes.hpp"

#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace orvo {
namespace {

using State = LoadState<PlayerItemDetail>;

// The page drawn from each state of its detail. Opened without a content type, it asks for nothing.
class PlayerDetailPageTest : public support::UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        // The empty argument leaves out the content type, which keeps the page from drawing states
        // of its own over those the tests pass in.
        page = ModuleBuilder::createPlayerDetailModule({});
        show(page);
    }

    std::shared_ptr<PlayerDetailViewController> page;
};

TEST_F(PlayerDetailPageTest, LoadingShowsTheIndicatorAndLoadedTheDetail) {
    page->drawDetail(State::loading());
    EXPECT_TRUE(page->outlets().loadingIndicator->isAnimating());
    EXPECT_EQ(page->outlets().titlePlayer->text(), "");

    page->drawDetail(State::loaded(testing::itemDetail()));
    EXPECT_FALSE(page->outlets().loadingIndicator->isAnimating());
    EXPECT_EQ(page->outlets().titlePlayer->text(), "Episode 3");
    EXPECT_EQ(page->outlets().descriptionLabel->text(), "The third one.");
    // The title is drawn twice, on the page and in the controls of the embedded player; both have
    // to follow the detail.
    EXPECT_EQ(page->FPlayerVC->controls().outlets().titlePlayer->text(), "Episode 3");
}

TEST_F(PlayerDetailPageTest, AFailureKeepsWhatThePageShowed) {
    page->drawDetail(State::loaded(testing::itemDetail()));
    // Loading comes in between so that the indicator is running when the failure arrives and has
    // to be stopped by it.
    page->drawDetail(State::loading());

    page->drawDetail(State::failed("Internal Error"));

    EXPECT_FALSE(page->outlets().loadingIndicator->isAnimating());
    EXPECT_EQ(page->outlets().titlePlayer->text(), "Episode 3");
    EXPECT_EQ(page->outlets().descriptionLabel->text(), "The third one.");
}

} // namespace
} // namespace orvo
