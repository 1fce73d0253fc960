// The short-video feed's ways out: its close button after each kind of opening, and the vote
// page's request for more votes, which ends on the Competition tab of the short-video pillar.
#include "RoutingFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvo {
namespace {

// Builds a stack with a feed on top and lets virtual time pass, so that the tests can check both
// what changes at once and what changes after the animations.
class VideoFeedLeavingTest : public test::RoutingFixture {
protected:
    // A feed on a handed-over list, pushed over `depth` - 1 other screens above the pillar.
    std::shared_ptr<VideoTalentViewController> pushFeed(int depth, bool fromPush = false) {
        // Starts at 1 because the feed itself is the last level. A depth of 1 adds no filler, and
        // a depth of 3 adds two, giving four controllers with the pillar container.
        for (int level = 1; level < depth; ++level) {
            navigation->pushViewController(std::make_shared<platform::UIViewController>(), false);
        }
        VideoTalentInput input;
        input.videoMetadata = {VideoTalentEntityModel{}};
        input.videoType = "home";
        input.isFromMainPillar = fromPush;
        auto feed = ModuleBuilder::createVideoTalentModule(std::move(input));
        navigation->pushViewController(feed, false);
        // Gives work that the push put on the run loop a moment of virtual time before the caller
        // looks at the result.
        platform::RunLoop::main().advance(0.1);
        return feed;
    }
    // One second outlasts the third of a second after which the tab bar switches.
    void finishAnimations() { platform::RunLoop::main().advance(1.0); }
};

TEST_F(VideoFeedLeavingTest, TheFeedHidesThePillBarWhenItAppears) {
    ASSERT_FALSE(pillar().isPillarHidden());
    pushFeed(1);
    EXPECT_TRUE(pillar().isPillarHidden());
}

// The stack holds three controllers before closing. One left means a return to the pillar
// container, and two left means a single step back to the filler screen. When both flags are set
// the content tap wins, so the video pillar stays active.
TEST_F(VideoFeedLeavingTest, CloseGoesBackTheWayTheFeedWasOpened) {
    struct Case {
        const char* name;
        bool fromContentTap, fromPush;
        std::size_t stackAfter;
        PillarType pillarAfter;
    };
    const Case cases[] = {
        {"a content tap", true, false, 1, PillarType::video},
        {"a content tap, also pushed", true, true, 1, PillarType::video},
        {"a push", false, true, 1, PillarType::ugc},
        {"a screen", false, false, 2, PillarType::video},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto& defaults = platform::UserDefaults::standard();
        // Has to come after SetUp, which starts the row with empty stores, and before the feed is
        // closed, since the way out depends on it.
        defaults.setBool(PlainDefaultsKeys::fromDividIdod, c.fromContentTap);
        auto feed = pushFeed(2, c.fromPush);
        // Set to true beforehand so that finding it false below proves that closing after a push
        // cleared it.
        pillar().isTabBarTalentHidden = true;

        feed->closeVideo();
        finishAnimations();
        EXPECT_EQ(navigation->viewControllers().size(), c.stackAfter);
        EXPECT_EQ(pillar().activePillar(), c.pillarAfter);
        EXPECT_FALSE(defaults.boolForKey(PlainDefaultsKeys::fromDividIdod)) << "cleared once the pop is done";
        if (c.pillarAfter == PillarType::ugc) {
            EXPECT_EQ(pillar().selectedCollection(), 3);
            EXPECT_FALSE(pillar().isTabBarTalentHidden);
            EXPECT_FALSE(pillar().ugcVc()->tabBar().isHidden());
        }
    }
}

TEST_F(VideoFeedLeavingTest, MoreVotesLeadToTheCompetitionTab) {
    auto feed = pushFeed(3);
    bool announced = false;
    // The flag turns true when the notification arrives without user info, so one check covers
    // both the posting and the absent payload.
    auto observer = platform::NotificationCenter::defaultCenter().addObserver(
        kNavigateToCompetion,
        [&](const platform::Notification& note) { announced = !note.userInfo.has_value(); });

    feed->moreVotesRequested();
    // Checked before any time passes: the announcement, the pillar and the collection change
    // within the call itself. The shorter stack and the Competition tab are checked after the
    // animations.
    EXPECT_TRUE(announced);
    EXPECT_EQ(pillar().activePillar(), PillarType::ugc);
    EXPECT_EQ(pillar().selectedCollection(), 3);
    finishAnimations();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(pillar().ugcVc()->selectedIndex(), 1) << "the tab bar switches a third of a second later";
}

} // namespace
} // namespace orvo
