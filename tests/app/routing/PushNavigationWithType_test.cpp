/*
 * Checks which screen, inputs and analytics events follow when a tapped content item is handed to
 * pushNavigationWithType. The tap helper clears the event log and returns the stack to its root
 * before pushing, and the tests then inspect the top screen and the logged names. Event lists are
 * compared as whole vectors, so their order counts as well as their content.
 */
#include "RoutingFixture.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/PushNavigationWithType.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "ScreenKit/Enums/ContentKind.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "support/AnalyticsEvents.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

class PushNavigationWithTypeTest : public test::RoutingFixture {
protected:
    void SetUp() override {
        test::RoutingFixture::SetUp();
        platform::AnalyticsService::shared().configure();
    }
    void tap(const ContentTapItem& item) {
        // Clearing the log here lets an expectation list just the events of the latest tap, even
        // when one test taps twice. Configuring follows the reset, since SetUp's configuration
        // came before it.
        platform::AnalyticsService::shared().reset();
        platform::AnalyticsService::shared().configure();
        // A tap that opens nothing then leaves a stack of exactly one controller.
        navigation->popToRootViewController(false);
        pushNavigationWithType(pillar(), item);
    }
};

TEST_F(PushNavigationWithTypeTest, OpensTheScreenOfTheItemsType) {
    ContentTapItem program{.type = "program", .id = 12, .title = "Show", .programId = "99"};
    program.typeAnalytic = TypeAnalytic::homeProgram;
    tap(program);
    auto* page = dynamic_cast<ProgramDetailController*>(top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->input().programId, 12) << "the item's id, not its programme id";
    EXPECT_EQ(page->input().typeAnalytic, TypeAnalytic::homeProgram);
    EXPECT_EQ(support::loggedEvents(), std::vector<std::string>{"homepage_program_clicked"});

    // The programme id "x7" does not parse and arrives as 0, yet the item still opens by its own
    // id, 5.
    tap({.type = std::string(contentTypeString(ContentKind::catchup)), .id = 5, .programId = "x7"});
    auto* detail = dynamic_cast<PlayerDetailViewController*>(top());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->presenter->state().itemId, 5);
    EXPECT_EQ(detail->presenter->state().contentType, "catchup");
    EXPECT_EQ(detail->presenter->state().programID, 0) << "a programme id that is not a number";
    EXPECT_EQ(detail->modalPresentationStyle(), platform::UIModalPresentationStyle::fullScreen);
    EXPECT_EQ(support::loggedEvents(),
              (std::vector<std::string>{"homepage_content_play", "homepage_content_clicked",
                                        "homepage_program_content_play"}));
}

TEST_F(PushNavigationWithTypeTest, AnAddressPlaysWhateverTheType) {
    // Without an address this type opens no screen, and not even a click is logged.
    tap({.type = "live_tv", .id = 3});
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(support::loggedEvents().empty());

    // With an address the player opens, but the item's id 3 is not passed on: itemId is 0. The
    // content type is taken from contentName, "Live", and not from the type "live_tv".
    tap({.type = "live_tv",
         .id = 3,
         .urlLink = "https://cdn.example.org/live.m3u8",
         .contentName = "Live",
         .programId = "8"});
    auto* detail = dynamic_cast<PlayerDetailViewController*>(top());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->presenter->state().itemId, 0);
    EXPECT_EQ(detail->presenter->state().urlString, "https://cdn.example.org/live.m3u8");
    EXPECT_EQ(detail->presenter->state().contentType, "Live");
    EXPECT_EQ(detail->presenter->state().programID, 8);
    EXPECT_EQ(detail->modalTransitionStyle(), platform::UIModalTransitionStyle::crossDissolve);
    EXPECT_EQ(support::loggedEvents(),
              (std::vector<std::string>{"homepage_content_clicked", "homepage_content_play"}));
}

} // namespace
} // namespace orvo
