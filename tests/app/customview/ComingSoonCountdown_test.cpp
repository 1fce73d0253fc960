/*
 * Checks a countdown label in two steps: first the pure formatting of the time left, then the
 * ticking that writes it into a label. The ticking tests drive the main run loop by hand, so each
 * advance of one second gives one tick and no real time passes.
 */
#include "Classes/CustomView/ComingSoonCountdown.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvo {
namespace {

TEST(ComingSoonCountdownTest, RemainingTimeIsWrittenInTwoDigitParts) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hours don't roll over into days, so 90000 reads 25 hours, and
    // a release already past is held at zero.
    const struct {
        std::int64_t left;
        const char* text;
    } cases[] = {
        {3725, "01:02:05"},  {36000, "10:00:00"}, {9, "00:00:09"},
        {90000, "25:00:00"}, {0, "00:00:00"},     {-5, "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(ComingSoonCountdown::remaining(1000, 1000 + c.left), c.text);
    }
}

using ComingSoonCountdownClockTest = support::UIKitFixture;

// The clock moves on before the difference is taken; the prefix is black, the rest keeps the
// label's colour; the release moment reads "Playing Now" on every later tick.
TEST_F(ComingSoonCountdownClockTest, EachTickMovesTheCountdownOnOneSecond) {
    auto label = std::make_shared<platform::UILabel>();
    label->setHidden(true);
    ComingSoonCountdown countdown;
    countdown.currentDateInt = 1'700'000'000;
    // One second more than the 3725 that the first tick should show.
    countdown.releaseDateQuizInt = countdown.currentDateInt + 3726;
    countdown.start(*label);
    EXPECT_TRUE(label->isHidden());

    platform::RunLoop::main().advance(1.0);
    ASSERT_TRUE(label->attributedText().has_value());
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->attributedText()->string(), "Coming soon 01:02:05");
    EXPECT_EQ(label->attributedText()->runs().at(0).text, "Coming soon ");
    EXPECT_EQ(label->attributedText()->runs().at(0).attributes.foregroundColor,
              platform::UIColor(0, 0, 0, 1));
    EXPECT_FALSE(label->attributedText()->runs().at(1).attributes.foregroundColor.has_value());

    platform::RunLoop::main().advance(1.0);
    EXPECT_EQ(label->attributedText()->string(), "Coming soon 01:02:04");

    // The next tick brings the clock exactly to the release, where the difference is 0 and the
    // text changes.
    countdown.currentDateInt = countdown.releaseDateQuizInt - 1;
    platform::RunLoop::main().advance(1.0);
    EXPECT_EQ(label->text(), "Playing Now");
    platform::RunLoop::main().advance(1.0);
    EXPECT_EQ(label->text(), "Playing Now");

    // Stopped, the label keeps what it shows.
    countdown.stop();
    // With the clock this far back, another tick would write a countdown again, so unchanged text
    // proves the ticking has ended.
    countdown.currentDateInt = 0;
    platform::RunLoop::main().advance(3.0);
    EXPECT_EQ(label->text(), "Playing Now");
}

} // namespace
} // namespace orvo
