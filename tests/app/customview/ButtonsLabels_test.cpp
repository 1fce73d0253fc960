/*
 * Checks how small label and button views place, size and style their content. Where text is
 * involved, the expected numbers come from the label's own measurement at run time, so the tests
 * don't depend on particular font metrics. Each test builds its view on the stack, sets it up and
 * reads the result straight back, with no window involved.
 */
#include "Classes/CustomView/AutoSizableButton.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/LocalizeLabel.hpp"
#include "Classes/CustomView/VerticalAlignLabel.hpp"
#include "KitFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;
using namespace orvo;

namespace {

class ButtonsLabels : public KitFixture {};

TEST_F(ButtonsLabels, VerticalPlacementUsesTheFreeSpace) {
    VerticalAlignLabel label({0, 0, 200, 100});
    label.setNumberOfLines(2);
    label.setText("Two lines of text that need wrapping here");
    const CGRect bounds{0, 5, 200, 100};
    // The qualified call bypasses the override and gives the height the text itself needs. If h
    // were 40, the expected y would be 5 for top, 5 + 60 / 2 = 35 for middle and 65 for bottom.
    CGFloat h = label.UILabel::textRect(bounds, 2).height();
    const std::pair<VerticalAlignment, CGFloat> cases[] = {{VerticalAlignment::top, 5},
                                                           {VerticalAlignment::middle, 5 + (100 - h) / 2},
                                                           {VerticalAlignment::bottom, 5 + 100 - h}};
    for (const auto& [alignment, y] : cases) {
        label.verticalAlignment = alignment;
        CGRect rect = label.textRect(bounds, 2);
        EXPECT_EQ(rect.origin.y, y);
        EXPECT_EQ(rect.origin.x, 0);
        EXPECT_EQ(rect.height(), h);
    }
}

TEST_F(ButtonsLabels, RightToLeftPutsTheTextAtTheTrailingEdge) {
    UIView::setAppLayoutDirection(UIUserInterfaceLayoutDirection::rightToLeft);
    VerticalAlignLabel label({0, 0, 200, 100});
    label.setText("Some text");
    // A text 60 wide is expected at x = 140, whichever vertical alignment is set.
    CGFloat w = label.UILabel::textRect(label.bounds(), 1).width();
    for (auto alignment : {VerticalAlignment::top, VerticalAlignment::middle, VerticalAlignment::bottom}) {
        label.verticalAlignment = alignment;
        EXPECT_EQ(label.textRect(label.bounds(), 1).origin.x, 200 - w);
    }
}

TEST_F(ButtonsLabels, AutoSizableButtonFitsTheTitleToItsOwnWidth) {
    AutoSizableButton button(CGRect{0, 0, 100, 40});
    button.setTitle("A rather long title that wraps", normal);
    button.titleLabel()->setNumberOfLines(0);
    button.setTitleEdgeInsets({2, 10, 3, 10});
    // The title is measured at the button's full width of 100, before any inset is taken off. The
    // insets are added afterwards: 10 + 10 to the width and 2 + 3 to the height.
    CGSize fitted = button.titleLabel()->sizeThatFits({100, std::numeric_limits<CGFloat>::max()});
    EXPECT_EQ(button.intrinsicContentSize(), (CGSize{fitted.width + 20, fitted.height + 5}));
    EXPECT_GT(fitted.height, button.titleLabel()->font().lineHeight()) << "wrapped at 100, not 80";
}

TEST_F(ButtonsLabels, LocalizeLabelShowsTheTextOfItsKey) {
    LocalizeLabel label;
    label.setSetText("no.such.key");
    EXPECT_EQ(label.text(), "no.such.key");
    EXPECT_EQ(label.setText(), "no.such.key");
    label.setRotation(90);
    EXPECT_EQ(label.rotation(), 0);
    // In a rotation a is the cosine and b the sine, so 90 degrees gives 0 and 1, within rounding.
    CGAffineTransform t = label.transform();
    EXPECT_NEAR(t.a, 0, 1e-12);
    EXPECT_NEAR(t.b, 1, 1e-12) << "a quarter turn clockwise";
}

TEST_F(ButtonsLabels, CustomButtonIsRoundedWithoutBorderUntilConfigured) {
    CustomButton button(CGRect{0, 0, 120, 40});
    EXPECT_EQ(button.layer()->cornerRadius(), 5);
    EXPECT_EQ(button.layer()->borderWidth(), 0);
    button.configureBorder(UIColor::rgb255(0x7E, 0xD3, 0x21), button.borderW, button.cornerR);
    EXPECT_EQ(button.layer()->borderWidth(), 1);
    EXPECT_EQ(button.layer()->borderColor(), UIColor::rgb255(0x7E, 0xD3, 0x21));
    EXPECT_EQ(button.layer()->backgroundColor(), UIColor::clear());
}

} // namespace
