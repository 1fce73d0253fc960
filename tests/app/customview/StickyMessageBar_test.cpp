/*
 * Takes the sticky-message bar through a message's life: shown, counting down, closed, expired,
 * and outlived by its host or the other way round. The run loop's clock is advanced by hand, so
 * seconds pass without waiting, and the host's recorded lines show both which reports came and in
 * what order. Running background tasks are counted as well, since a bar may hold one while it
 * counts and has to give it back. One test is about layout alone and sets the bar's frame
 * directly.
 */
#include "Classes/CustomView/LiveChat/StickyMessageBar.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIBackgroundTasks.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// The sticky-message bar both live screens show, over a host that writes down what it hears.
struct RecordingStickyHost : StickyMessageHost {
    std::vector<std::string> calls;
    void stickyExpired() override { calls.push_back("expired"); }
    void stickyChanged(bool shown) override { calls.push_back(shown ? "shown" : "hidden"); }
    void stickyTapped(const DataSticky& message) override {
        calls.push_back("tapped " + message.sponsorName.value_or(""));
    }
    void stickyClosed(const DataSticky& message) override {
        calls.push_back("closed " + message.sponsorName.value_or(""));
    }
};

// The last two values are the message's end and the current time that came with it. endingIn(3)
// gives an end of 1003 at time 1000, so three seconds remain; endingIn(0) is over on arrival.
StickyModel endingIn(std::int64_t seconds) {
    StickyModel sticky;
    sticky.data = DataSticky{31,           "Kopi Senja",   "Diskon 20%",   "program", 12,
                             std::nullopt, "Sponsored by", 1000 + seconds, 1000};
    return sticky;
}

using StickyMessageBarTest = support::UIKitFixture;

TEST_F(StickyMessageBarTest, AMessageShowsUntilItsEndThenTheHostAsksAgain) {
    // Holding a background task changes the number of running tasks and nothing that the host
    // hears, so both cases share the expectations below.
    const struct {
        bool holdsBackgroundTask;
        std::size_t tasksWhileCounting;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holdsBackgroundTask);
        RecordingStickyHost host;
        StickyMessageBar sticky(&host, {"test", c.holdsBackgroundTask});
        EXPECT_EQ(sticky.bar()->accessibilityIdentifier(), "test.bar");
        sticky.apply(endingIn(3));
        EXPECT_FALSE(sticky.bar()->isHidden());
        // The text joins three fields with spaces: "Sponsored by", "Kopi Senja" and "Diskon 20%".
        EXPECT_EQ(sticky.text(), "Sponsored by Kopi Senja Diskon 20%");
        EXPECT_EQ(sticky.label()->attributedText()->string(), "Sponsored by Kopi Senja Diskon 20%");
        EXPECT_EQ(platform::UIBackgroundTasks::shared().runningCount(), c.tasksWhileCounting);
        // The bar's clock starts from the time in the model: 1000 + 2 = 1002, one second short of
        // the end. The ticks so far have reported nothing to the host.
        platform::RunLoop::main().advance(2);
        EXPECT_EQ(sticky.now(), 1002);
        EXPECT_EQ(host.calls, (std::vector<std::string>{"shown"}));
        // Reaches 1003, the end itself. The bar reports "hidden" before "expired", so it is
        // already out of sight when the host hears that it may ask for the next message.
        platform::RunLoop::main().advance(1);
        EXPECT_TRUE(sticky.bar()->isHidden());
        EXPECT_FALSE(sticky.isCounting());
        EXPECT_EQ(platform::UIBackgroundTasks::shared().runningCount(), 0u);
        EXPECT_EQ(host.calls, (std::vector<std::string>{"shown", "hidden", "expired"}));
    }
}

TEST_F(StickyMessageBarTest, AMessageAlreadyOverShowsNothingAndStartsNothing) {
    RecordingStickyHost host;
    StickyMessageBar sticky(&host, {"test", true});
    // An end equal to the current time counts as over. The host still hears "hidden", but not
    // "expired", although nothing was shown.
    sticky.apply(endingIn(0));
    EXPECT_TRUE(sticky.bar()->isHidden());
    EXPECT_FALSE(sticky.isCounting());
    EXPECT_EQ(platform::UIBackgroundTasks::shared().runningCount(), 0u);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hidden"}));
}

TEST_F(StickyMessageBarTest, CloseHidesTheBarAndTheCountdownRunsOn) {
    RecordingStickyHost host;
    StickyMessageBar sticky(&host, {"test", false});
    sticky.apply(endingIn(60));
    sticky.closeButton()->sendActions(platform::touchUpInside);
    EXPECT_TRUE(sticky.bar()->isHidden());
    EXPECT_TRUE(sticky.isCounting());
    // Closing reports "closed" and no "hidden", so a host that keeps track of the bar's visibility
    // has to handle both.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"shown", "closed Kopi Senja"}));
}

// The text and the close button follow the bar's frame, however often and from whatever size it
// was set: the text on one line left of the button (ending in an ellipsis), the button at the
// trailing edge.
TEST_F(StickyMessageBarTest, TheTextAndCloseButtonFollowTheBarsWidth) {
    const struct {
        // The lists cover growing from zero width, shrinking from a wider frame, and passing
        // through zero on the way.
        std::vector<double> widths; // set in turn; the last one counts
    } cases[] = {{{390}}, {{0, 390}}, {{0, 320}}, {{428}}, {{1000, 390}}, {{200, 0, 844}}};
    for (const auto& c : cases) {
        const double width = c.widths.back();
        SCOPED_TRACE(width);
        RecordingStickyHost host;
        StickyMessageBar sticky(&host, {"test", false});
        for (double w : c.widths) {
            sticky.bar()->setFrame({0, 36, w, StickyMessageBar::height});
            // Lays out at each width in turn; without this the earlier sizes would be overwritten
            // before they could have any effect.
            sticky.bar()->layoutIfNeeded();
        }
        const auto text = sticky.label()->frame();
        const auto close = sticky.closeButton()->frame();
        // At width 390 the button spans 346 to 390. The text starts at 12 and is 390 - 56 = 334
        // wide, so it ends at 346, just where the button begins; 56 is the margin of 12 plus the
        // button's 44.
        EXPECT_EQ(close, (platform::CGRect{width - 44, 0, 44, StickyMessageBar::height}));
        EXPECT_EQ(text, (platform::CGRect{12, 0, width - 56, StickyMessageBar::height}));
        EXPECT_EQ(sticky.label()->numberOfLines(), 1);
        EXPECT_EQ(sticky.label()->lineBreakMode(), platform::NSLineBreakMode::byTruncatingTail);
    }
}

// The tick holds the bar weakly: a bar that has gone hears nothing more, and its host is told
// nothing once the host has gone.
TEST_F(StickyMessageBarTest, NothingRunsAfterTheBarOrItsHostHasGone) {
    auto host = std::make_unique<RecordingStickyHost>();
    {
        // The inner scope destroys the bar with five seconds left. That alone must give back the
        // background task, and advancing past the end must add no line for the host.
        StickyMessageBar sticky(host.get(), {"test", true});
        sticky.apply(endingIn(5));
    }
    EXPECT_EQ(platform::UIBackgroundTasks::shared().runningCount(), 0u);
    platform::RunLoop::main().advance(10);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"shown"}));

    StickyMessageBar kept(host.get(), {"test", false});
    kept.apply(endingIn(2));
    // Now the host goes first. The bar was made with a plain pointer to it and must notice that it
    // has gone, yet still count down and hide itself.
    host.reset();
    platform::RunLoop::main().advance(5);
    EXPECT_TRUE(kept.bar()->isHidden());
    EXPECT_FALSE(kept.isCounting());
}

} // namespace
} // namespace orvo
