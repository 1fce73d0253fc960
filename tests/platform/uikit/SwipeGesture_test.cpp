/*
 * Checks which strokes a swipe recogniser passes on to its actions. A stroke is one complete
 * gesture: simulateSwipe says whether it was recognised, the action runs during that call and sees
 * the recognized state, and the state is back at possible afterwards. A recogniser takes a stroke
 * only when it is attached to a view, enabled and set to accept that direction.
 */
#include "platform/uikit/UISwipeGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

TEST(SwipeGesture, OnlyStrokesInTheRecognisersDirectionsReachItsTargets) {
    const struct {
        unsigned accepts;
        UISwipeGestureRecognizerDirection stroke;
        bool recognised;
    } cases[] = {
        {swipeDirectionDown, swipeDirectionDown, true},
        {swipeDirectionDown, swipeDirectionUp, false},
        {swipeDirectionLeft, swipeDirectionRight, false},
        {swipeDirectionLeft | swipeDirectionRight, swipeDirectionRight, true},
        {swipeDirectionLeft | swipeDirectionRight, swipeDirectionLeft, true},
    };
    for (const auto& c : cases) {
        // Folds both values into one number for the failure message, with the accepted directions
        // above the low four bits.
        SCOPED_TRACE(c.accepts * 16 + c.stroke);
        auto view = std::make_shared<UIView>(CGRect{0, 0, 200, 100});
        auto swipe = std::make_shared<UISwipeGestureRecognizer>();
        // The directions form a bit mask: left and right together accept a stroke either way,
        // while a single bit turns the opposite stroke down.
        swipe->direction = c.accepts;
        std::vector<UIGestureRecognizer::State> seen;
        swipe->addAction([&](UIGestureRecognizer& g) { seen.push_back(g.state()); });
        view->addGestureRecognizer(swipe);
        EXPECT_EQ(swipe->simulateSwipe(c.stroke), c.recognised);
        EXPECT_EQ(seen.size(), c.recognised ? 1u : 0u);
        if (c.recognised) {
            EXPECT_EQ(seen.front(), UIGestureRecognizer::recognized);
            // The stroke is placed at the middle of the view, half of 200 by 100, and the location
            // can still be read after the gesture is over.
            EXPECT_EQ(swipe->location(view.get()), (CGPoint{100, 50}));
        }
        EXPECT_EQ(swipe->state(), UIGestureRecognizer::State::possible) << "ready for the next stroke";
    }
}

TEST(SwipeGesture, ADisabledOrDetachedRecogniserTakesNothing) {
    auto swipe = std::make_shared<UISwipeGestureRecognizer>();
    int fired = 0;
    swipe->addAction([&](UIGestureRecognizer&) { ++fired; });
    EXPECT_FALSE(swipe->simulateSwipe(swipeDirectionRight)) << "not attached to a view";
    auto view = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
    view->addGestureRecognizer(swipe);
    // The recogniser now has a view, so being disabled is the only thing left that can refuse the
    // stroke.
    swipe->setEnabled(false);
    EXPECT_FALSE(swipe->simulateSwipe(swipeDirectionRight));
    EXPECT_EQ(fired, 0);
}

} // namespace
} // namespace platform
