/*
 * Checks a gradient view and a card view that rounds its corners. The gradient's angle, ratio and
 * fade are first turned into points and locations, which can be read without drawing. The gradient
 * layer itself appears with the first draw, and later setter calls update that layer in place.
 * Tests that inspect the layer therefore draw first.
 */
#include "Classes/CustomView/CardView.hpp"
#include "Classes/CustomView/OrvoGradient.hpp"
#include "KitFixture.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvo;

namespace {

class Gradient : public KitFixture {};

// One angle as passed to the setter and as read back, with the resulting points in the layer's
// unit coordinates.
struct AngleCase {
    float written;
    float stored;
    CGPoint start;
    CGPoint end;
};

TEST_F(Gradient, AngleIsShiftedAndTurnedIntoPoints) {
    // The setter adds 45 and takes off a full turn once 360 is reached: 270 becomes 315, while 315
    // becomes 360 and so 0.
    const AngleCase cases[] = {
        {0, 45, {0.5, 0}, {0.5, 1}},    {90, 135, {0, 0.5}, {1, 0.5}}, {180, 225, {0.5, 1}, {0.5, 0}},
        {270, 315, {1, 0.5}, {0, 0.5}}, {315, 0, {1, 0}, {0, 1}},      {-45, 0, {1, 0}, {0, 1}},
    };
    for (const auto& c : cases) {
        OrvoGradient view({0, 0, 100, 100});
        view.draw(view.bounds());
        view.setAngle(c.written);
        EXPECT_FLOAT_EQ(view.angle(), c.stored) << c.written;
        EXPECT_EQ(view.gradientLayer()->startPoint, c.start) << c.written;
        EXPECT_EQ(view.gradientLayer()->endPoint, c.end) << c.written;
    }
}

TEST_F(Gradient, LargeNegativeAngleTakesOnlyOneTurn) {
    OrvoGradient view;
    view.setAngle(-800);
    // -800 + 45 is -755, and a single added turn gives -395. The point then follows the rule of
    // the first quarter, where end.x is the stored angle over 90 (45 gives 0.5), with no clamping.
    EXPECT_FLOAT_EQ(view.angle(), -395);
    auto [start, end] = view.gradientPoints();
    EXPECT_FLOAT_EQ(end.x, -395.0f / 90);
    EXPECT_EQ(view.gradientLayer(), nullptr) << "nothing is drawn before the first pass";
}

TEST_F(Gradient, LocationsPlaceAndSoftenTheMiddleChange) {
    // The spread to each side is the fade times the distance from the ratio to the nearer end. For
    // 0.3 and 0.5 that is 0.15, giving 0.15 and 0.45; at ratio 1 there is no room, so both are 1.
    const std::tuple<float, float, double, double> cases[] = {
        {0.3f, 0.5f, 0.15, 0.45}, {1, 0.7f, 1, 1}, {0.5f, 1, 0, 1}, {0.5f, 0, 0.5, 0.5}, {0.1f, 1, 0, 0.2}};
    for (const auto& [ratio, fade, low, high] : cases) {
        OrvoGradient view;
        view.setColorRatio(ratio);
        view.setFadeIntensity(fade);
        auto locations = view.gradientLocations();
        ASSERT_EQ(locations.size(), 2u);
        EXPECT_NEAR(locations[0], low, 1e-6) << ratio << " " << fade;
        EXPECT_NEAR(locations[1], high, 1e-6) << ratio << " " << fade;
    }
}

TEST_F(Gradient, FirstDrawShowsWhiteTopToBottomWithoutBlur) {
    OrvoGradient view({0, 0, 120, 80});
    EXPECT_EQ(view.backgroundColor(), UIColor::clear());
    view.draw(view.bounds());
    auto layer = view.gradientLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(view.layer()->sublayers().front(), layer);
    EXPECT_EQ(layer->colors, (std::vector<UIColor>(3, UIColor::white())));
    EXPECT_EQ(layer->startPoint, (CGPoint{0.5, 0}));
    EXPECT_EQ(layer->locations, (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(view.blurView(), nullptr);
    EXPECT_EQ(layer->frame(), (CGRect{0, 0, 120, 80}));
}

TEST_F(Gradient, BlurMakesTheColoursTranslucentAndSitsBelowTheGradient) {
    OrvoGradient view({0, 0, 120, 80});
    view.setFirstColor(UIColor::red());
    view.draw(view.bounds());
    view.setBlurOpacity(1);
    view.setIsBlur(true);
    ASSERT_NE(view.blurLayer(), nullptr);
    // Only the alpha changes with the blur: 0.4 at opacity 1 and 0.9 at opacity 0, while the red
    // component stays whole.
    EXPECT_NEAR(view.gradientLayer()->colors[0].alpha(), 0.4, 1e-6);
    EXPECT_EQ(view.gradientLayer()->colors[0].redComponent(), 1);
    const auto& sublayers = view.layer()->sublayers();
    EXPECT_EQ(sublayers[0], view.blurLayer());
    EXPECT_EQ(sublayers[1], view.gradientLayer());
    view.setBlurOpacity(0);
    EXPECT_NEAR(view.gradientLayer()->colors[0].alpha(), 0.9, 1e-6);
    view.setIsBlur(false);
    EXPECT_EQ(view.blurView(), nullptr);
    // Turning the blur off takes its layer out and leaves the gradient alone.
    EXPECT_EQ(view.layer()->sublayers().size(), 1u);
}

TEST_F(Gradient, CardViewRoundsAtEveryLayoutPass) {
    CardView card({0, 0, 100, 100});
    card.layoutIfNeeded();
    EXPECT_EQ(card.layer()->cornerRadius(), 5);
    // Writing the field doesn't touch the layer. The new radius is picked up by the next layout
    // pass, which has to be requested first.
    card.cornerR = 12;
    EXPECT_EQ(card.layer()->cornerRadius(), 5);
    card.setNeedsLayout();
    card.layoutIfNeeded();
    EXPECT_EQ(card.layer()->cornerRadius(), 12);
}

} // namespace
