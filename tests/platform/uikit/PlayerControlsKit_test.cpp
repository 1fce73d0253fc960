/*
 * Checks how a slider stores and reports its value, how the screen announces a change of its
 * captured state, and how impact feedback is recorded. The slider is driven both by plain setters
 * and by simulated touches, and counters in its actions tell the two apart, because a value set by
 * code must stay silent. The screen and the impact record are shared beyond one test, so the tests
 * that touch them reset or clear that state themselves.
 */
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIImpactFeedbackGenerator.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UISlider.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

using PlayerControlsKitTest = support::UIKitFixture;

TEST_F(PlayerControlsKitTest, TheSliderKeepsItsValueInRangeAndReportsOnlyASlide) {
    UISlider slider;
    int changes = 0;
    slider.addAction(UIControlEvents::valueChanged, [&](UIControl&) { ++changes; });
    slider.setMaximumValue(120);
    // No minimum is set, so the lower bound is the slider's own 0: -5 is kept as 0, and 500 is cut
    // to the maximum of 120.
    const struct { float set, kept; } cases[] = {{60, 60}, {-5, 0}, {500, 120}};
    for (const auto& c : cases) {
        slider.setValue(c.set);
        EXPECT_EQ(slider.value(), c.kept);
    }
    // Three values were set by now, two of them clamped, and none ran the action; the slide below
    // is the first thing to do so.
    EXPECT_EQ(changes, 0);
    slider.simulateSlide(30.5f);
    EXPECT_EQ(slider.value(), 30.5f);
    EXPECT_EQ(changes, 1);
    // A maximum below the value pulls the value down with it.
    slider.setMaximumValue(10);
    EXPECT_EQ(slider.value(), 10);
}

TEST_F(PlayerControlsKitTest, ADragOnTheSliderReportsItsPhasesAndTracking) {
    UISlider slider;
    slider.setMaximumValue(100);
    slider.setContinuous(false);
    struct Seen {
        UISlider::TouchPhase phase;
        bool tracking;
        float value;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    int valueChanges = 0;
    slider.addAction(UIControlEvents::allEvents, [&](UIControl&) {
        // The phase is read without a check, which relies on it being set while a touch runs the
        // actions; it is empty again once the touch is over.
        seen.push_back({*slider.touchPhase(), slider.isTracking(), slider.value()});
    });
    slider.addAction(UIControlEvents::valueChanged, [&](UIControl&) { ++valueChanges; });
    using Phase = UISlider::TouchPhase;
    slider.simulateTouch(Phase::began, 0);
    slider.simulateTouch(Phase::moved, 40);
    slider.simulateTouch(Phase::ended, 42.5f);
    // By the time the end is reported, tracking is already off but the value is the final one, so
    // an action can treat "not tracking" as "let go".
    EXPECT_EQ(seen, (std::vector<Seen>{
                        {Phase::began, true, 0}, {Phase::moved, true, 40}, {Phase::ended, false, 42.5f}}));
    EXPECT_EQ(valueChanges, 1) << "a slider that is not continuous reports the value only on release";
    EXPECT_FALSE(slider.touchPhase().has_value());
    slider.setContinuous(true);
    slider.simulateTouch(Phase::began, 0);
    slider.simulateTouch(Phase::moved, 10);
    slider.simulateTouch(Phase::cancelled, 0);
    // The count stood at 1 after the first drag, so this beginning, move and cancellation together
    // add exactly one report.
    EXPECT_EQ(valueChanges, 2);
    EXPECT_FALSE(slider.isTracking());
}

TEST_F(PlayerControlsKitTest, CaptureChangesAreAnnouncedOnce) {
    int posts = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(UIScreen::capturedDidChangeNotification,
                                                                 [&](const Notification&) { ++posts; });
    auto& screen = UIScreen::main();
    EXPECT_FALSE(screen.isCaptured());
    screen.setCaptured(true);
    // Setting the state it already has posts nothing, which keeps the count at 1.
    screen.setCaptured(true);
    EXPECT_TRUE(screen.isCaptured());
    EXPECT_EQ(posts, 1);
    // Puts the shared screen back for later tests; the posts are compared before this, so the
    // reset cannot disturb the count.
    screen.reset();
    EXPECT_FALSE(screen.isCaptured());
}

TEST_F(PlayerControlsKitTest, ImpactsAreRecordedInOrder) {
    // The record is static and outlives a test, so impacts left by an earlier one would otherwise
    // come first in the list.
    UIImpactFeedbackGenerator::resetRecordedImpacts();
    UIImpactFeedbackGenerator(UIImpactFeedbackStyle::medium).impactOccurred();
    UIImpactFeedbackGenerator(UIImpactFeedbackStyle::heavy).impactOccurred();
    EXPECT_EQ(
        UIImpactFeedbackGenerator::recordedImpacts(),
        (std::vector<UIImpactFeedbackStyle>{UIImpactFeedbackStyle::medium, UIImpactFeedbackStyle::heavy}));
}

} // namespace
