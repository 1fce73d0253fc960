/*
 * Checks that a progress bar keeps its progress between 0 and 1 and sizes its fill to match, so a
 * third of the 300-point bar fills 100 points.
 */
#include "platform/uikit/UIProgressView.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using ProgressViewTest = support::UIKitFixture;

TEST_F(ProgressViewTest, TheFilledPartFollowsTheProgressKeptBetweenZeroAndOne) {
    UIProgressView bar(CGRect{0, 0, 300, 4});
    const struct {
        float set, kept;
        double fill;
    } cases[] = {{1.0f / 3, 1.0f / 3, 100}, {-0.5f, 0, 0}, {2, 1, 300}};
    for (const auto& c : cases) {
        bar.setProgress(c.set, true);
        bar.layoutIfNeeded();
        EXPECT_FLOAT_EQ(bar.progress(), c.kept);
        // Subview 0 keeps the full width and subview 1 is the fill; the assertion stops the test
        // before either is indexed in vain.
        ASSERT_EQ(bar.subviews().size(), 2u);
        EXPECT_NEAR(bar.subviews()[1]->frame().size.width, c.fill, 1e-3);
        EXPECT_EQ(bar.subviews()[0]->frame().size.width, 300);
    }
}

} // namespace
