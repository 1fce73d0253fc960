/*
 * Checks the live programme card against a clock that moves when a test advances it. The fixture
 * starts the time at 14:30 UTC and holds a plain screen in a window; a test builds an item,
 * presents the card over that screen, advances the loop, then reads the labels, the counting flag
 * and the constraints. Expected countdown texts are the distance from 14:30 to the item's start,
 * so changing the start instant changes them.
 */
#include "Classes/UI/LiveTV/LiveTVModal/LiveTVModalViewController.hpp"

#include "ScreenAtTimeFixture.hpp"

#include "support/ScriptedAppFixture.hpp"

#include "platform/foundation/TimeZone.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvo::testing {
namespace {

// 5 January 2022, 14:30 UTC.
constexpr double kCardNow = 1641393000.0;

// The defaults give an item that is not live and has its countdown switched on; a countdown of 0
// makes the card show "-" instead of a time.
LiveTypeData cardItem(std::string day, std::string start, bool isLive = false, std::int64_t countdown = 1) {
    LiveTypeData item;
    item.title = "Kabar Petang";
    item.todayDate = std::move(day);
    item.start = std::move(start);
    item.isLive = isLive;
    item.countdown = countdown;
    return item;
}

// The card presented over a screen in a window, on the virtual clock at 14:30 UTC.
class LiveProgrammeCardTest : public ScreenAtTimeFixture {
protected:
    LiveProgrammeCardTest() : ScreenAtTimeFixture(kCardNow) {}

    std::shared_ptr<LiveTVModalViewController> present(LiveTypeData item) {
        auto card = std::make_shared<LiveTVModalViewController>(LiveTVModalOpening{std::move(item), {}});
        card->setModalPresentationStyle(platform::UIModalPresentationStyle::overCurrentContext);
        screen->present(card, false);
        return card;
    }
};

TEST_F(LiveProgrammeCardTest, TheCountdownShowsHoursOrDaysAndStopsAtTheStart) {
    const struct {
        const char* name;
        LiveTypeData item;
        std::string first;
        bool ticking;
    } cases[] = {
        {"two hours five minutes", cardItem("2022-01-05", "16:35"), "02h:05m:00s", true},
        {"twenty-six hours away", cardItem("2022-01-06", "16:30"), "1 Days", true},
        {"started already", cardItem("2022-01-05", "14:00"), "00h:00m:00s", false},
        {"no countdown", cardItem("2022-01-05", "16:35", false, 0), "-", false},
        {"live", cardItem("2022-01-05", "14:00", true), "-", false},
        {"no day", cardItem("", "16:35"), "-", false},
    };
    // The loop advances a little before the label is read, and the card is dismissed at the end of
    // the round so that the next one is presented over a free screen. 16:35 less 14:30 gives
    // 02h:05m; 26 hours is past a day and shows as whole days, 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = present(c.item);
        loop().advance(0.1);
        EXPECT_EQ(card->outlets().hourLabel->text(), c.first);
        EXPECT_EQ(card->isCounting(), c.ticking);
        card->dismiss(false);
    }
}

TEST_F(LiveProgrammeCardTest, TheCountdownRunsDownToZeroAndEnds) {
    auto card = present(cardItem("2022-01-05", "14:31"));
    EXPECT_EQ(card->outlets().liveLabel->text(), "Live in");
    EXPECT_EQ(card->outlets().dateLabel->text(), "05 Jan 2022 - 14:31 WIB");
    loop().advance(0.1);
    EXPECT_EQ(card->outlets().hourLabel->text(), "00h:01m:00s");
    // 51.1 seconds have now passed, so 8.9 of the 60 are left and the label reads 09.
    loop().advance(51);
    EXPECT_EQ(card->outlets().hourLabel->text(), "00h:00m:09s");
    loop().advance(9);
    EXPECT_EQ(card->outlets().hourLabel->text(), "00h:00m:00s");
    EXPECT_FALSE(card->isCounting());
    // Time past the start must neither go negative nor start the count again.
    loop().advance(5);
    EXPECT_EQ(card->outlets().hourLabel->text(), "00h:00m:00s");
}

TEST_F(LiveProgrammeCardTest, ALiveItemSaysPlayingNow) {
    auto card = present(cardItem("2022-01-05", "14:00", true));
    EXPECT_EQ(card->outlets().liveLabel->text(), "PLAYING NOW");
    EXPECT_EQ(card->outlets().hourLabel->text(), "-");
    EXPECT_FALSE(card->isCounting());
}

TEST_F(LiveProgrammeCardTest, DragsCloseBelowTwoHundredAndSpringBackBelowThreeFifty) {
    using State = platform::UIGestureRecognizer::State;
    auto card = present(cardItem("2022-01-05", "16:35"));
    EXPECT_EQ(card->outlets().containerViewBottomConstraint->constant(), 0);

    card->handlePan(State::changed, -100); // up: nothing moves
    EXPECT_EQ(card->outlets().containerViewHeightConstraint->constant(), 350);
    // Height is 350 less the drag's whole distance, not less than the current height: 100 gives
    // 250, and releasing at the same 100 still counts as 250. Subtracting twice would give 150 and
    // close the card.
    card->handlePan(State::changed, 100);
    EXPECT_EQ(card->outlets().containerViewHeightConstraint->constant(), 250);
    card->handlePan(State::ended, 100); // released at 250: back to 350
    EXPECT_EQ(card->outlets().containerViewHeightConstraint->constant(), 350);
    EXPECT_EQ(screen->presentedViewController(), card);

    card->handlePan(State::ended, 200); // released at 150: closes
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // The start is still two hours off, so it is the closing that ends the count.
    EXPECT_FALSE(card->isCounting());
}

} // namespace
} // namespace orvo::testing
