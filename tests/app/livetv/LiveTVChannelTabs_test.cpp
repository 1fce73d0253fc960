// The live-TV screen's tab bars on their own, over a host that writes down what it is asked: a
// channel tap chooses the channel and goes back to its live page on the next turn, a content tap
// slides its page in, the tab already selected asks nothing, and a host gone by the next turn is
// not reached.
#include "Classes/UI/LiveTV/LiveTVChannelTabs.hpp"

#include "support/AppFixture.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIControl.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using Direction = platform::UIPageViewControllerNavigationDirection;

struct RecordingTabsHost : LiveTVChannelTabsHost {
    std::int64_t channel = 1;
    std::string onAir = "Morning News";
    std::vector<std::string> calls;

    std::int64_t channelSelected() const override { return channel; }
    const std::string& programOnAir() const override { return onAir; }
    void chooseChannel(std::int64_t number) override {
        channel = number;
        calls.push_back("channel " + std::to_string(number));
    }
    void showPage(std::size_t index, Direction direction, bool animated) override {
        calls.push_back("page " + std::to_string(index) +
                        (direction == Direction::forward ? " forward" : " reverse") +
                        (animated ? " animated" : ""));
    }
    void hideChat() override { calls.push_back("hide chat"); }
};

class LiveTVChannelTabsTest : public support::AppFixture {
protected:
    void SetUp() override {
        support::AppFixture::SetUp();
        host = std::make_shared<RecordingTabsHost>();
        tabs = std::make_shared<LiveTVChannelTabs>(host.get());
        contentBar = tabs->makeContentBar(*contentArea);
        channelBar = tabs->makeChannelBar(*channelArea);
    }
    static void tap(platform::MDCTabBar& bar, std::size_t index) {
        bar.itemButton(index)->sendActions(platform::touchUpInside);
    }

    std::shared_ptr<platform::UIView> contentArea = std::make_shared<platform::UIView>();
    std::shared_ptr<platform::UIView> channelArea = std::make_shared<platform::UIView>();
    std::shared_ptr<RecordingTabsHost> host;
    std::shared_ptr<LiveTVChannelTabs> tabs;
    std::shared_ptr<platform::MDCTabBar> contentBar, channelBar;
};

TEST_F(LiveTVChannelTabsTest, TheBarsOpenOnLiveAndTheHostsChannel) {
    EXPECT_EQ(contentBar->selectedIndex(), 0u);
    EXPECT_EQ(channelBar->selectedIndex(), 0u);
    EXPECT_EQ(contentBar->superview(), contentArea.get());
    EXPECT_EQ(channelBar->superview(), channelArea.get());
    // Only the four channels have a tab.
    for (std::int64_t outside : {0, 5, -1}) {
        tabs->showChannel(outside);
        EXPECT_EQ(channelBar->selectedIndex(), 0u) << outside;
    }
    tabs->showChannel(4);
    EXPECT_EQ(channelBar->selectedIndex(), 3u);
    EXPECT_TRUE(host->calls.empty()) << "showing a tab is no tap";
}

TEST_F(LiveTVChannelTabsTest, AChannelTapChoosesItAndGoesBackToItsLivePage) {
    tabs->showContent(1, false);
    tap(*channelBar, 2);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"channel 3", "hide chat"}));
    EXPECT_EQ(channelBar->selectedIndex(), 2u);
    EXPECT_EQ(contentBar->selectedIndex(), 0u);
    platform::RunLoop::main().advance(0);
    EXPECT_EQ(host->calls.back(), "page 0 forward animated");
}

TEST_F(LiveTVChannelTabsTest, AContentTapSlidesItsPageIn) {
    const struct {
        std::size_t tab;
        const char* page;
    } cases[] = {{1, "page 1 forward animated"}, {0, "page 0 reverse animated"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        host->calls.clear();
        tap(*contentBar, c.tab);
        EXPECT_TRUE(host->calls.empty()) << "the page slides in on the next turn";
        platform::RunLoop::main().advance(0);
        EXPECT_EQ(host->calls, (std::vector<std::string>{c.page}));
        EXPECT_EQ(contentBar->selectedIndex(), c.tab);
    }
}

TEST_F(LiveTVChannelTabsTest, TheSelectedTabAsksNothing) {
    tap(*channelBar, 0);
    tap(*contentBar, 0);
    platform::RunLoop::main().advance(0);
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(LiveTVChannelTabsTest, AHostGoneByTheNextTurnIsNotReached) {
    tap(*contentBar, 1);
    host.reset();
    platform::RunLoop::main().advance(0);
    // The part outlives its host without touching it; a tap now asks nothing.
    tap(*channelBar, 1);
    platform::RunLoop::main().advance(0);
    EXPECT_EQ(contentBar->selectedIndex(), 1u);
}

} // namespace
} // namespace orvo
