#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UILabel.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

using namespace platform;

namespace {

constexpr const char* kText =
    "Watch four channels live, with the programme guide and catch-up of the past week.";

// A label that wraps its text at any width.
std::shared_ptr<UILabel> wrappingLabel() {
    auto label = std::make_shared<UILabel>();
    label->setNumberOfLines(0);
    label->setFont(UIFont::systemFont(15));
    label->setText(kText);
    return label;
}

// Every size a layout pass asks a label for, at the widths the cases use.
struct Sizes {
    CGSize unwrapped, narrow, wide, intrinsic;
    bool operator==(const Sizes&) const = default;
};

Sizes sizesOf(const UILabel& label) {
    return {label.sizeThatFits({0, 0}), label.sizeThatFits({120, 0}), label.sizeThatFits({260, 0}),
            label.intrinsicContentSize(180)};
}

void PrintTo(const Sizes& s, std::ostream* out) {
    *out << "unwrapped " << s.unwrapped.width << "x" << s.unwrapped.height << ", at 120 " << s.narrow.width
         << "x" << s.narrow.height << ", at 260 " << s.wide.width << "x" << s.wide.height << ", at 180 "
         << s.intrinsic.width << "x" << s.intrinsic.height;
}

struct SizeChange {
    const char* name;
    std::function<void(UILabel&)> change;
};

void PrintTo(const SizeChange& c, std::ostream* out) {
    *out << c.name;
}

class LabelSizes : public support::UIKitFixture, public ::testing::WithParamInterface<SizeChange> {};

// A label measured before a change measures afterwards what a label made with the changed
// settings measures from the start: nothing it laid out before the change is reused.
TEST_P(LabelSizes, AChangeIsLaidOutAfresh) {
    auto measured = wrappingLabel();
    const Sizes before = sizesOf(*measured);
    EXPECT_EQ(sizesOf(*measured), before) << "asked again, the same sizes";
    GetParam().change(*measured);
    auto fresh = wrappingLabel();
    GetParam().change(*fresh);
    const Sizes after = sizesOf(*fresh);
    EXPECT_NE(after, before) << "the case changes what the label measures";
    EXPECT_EQ(sizesOf(*measured), after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelSizes,
    ::testing::Values(
        SizeChange{"text", [](UILabel& l) { l.setText("Catch-up"); }},
        SizeChange{"attributedText",
                   [](UILabel& l) {
                       TextAttributes large;
                       large.font = UIFont::boldSystemFont(22);
                       l.setAttributedText(NSAttributedString(kText, large));
                   }},
        SizeChange{"letterSpacing",
                   [](UILabel& l) {
                       TextAttributes spaced;
                       spaced.kern = 0.6;
                       l.setAttributedText(NSAttributedString(kText, spaced));
                   }},
        SizeChange{"font", [](UILabel& l) { l.setFont(UIFont::boldSystemFont(19)); }},
        SizeChange{"numberOfLines", [](UILabel& l) { l.setNumberOfLines(2); }},
        SizeChange{"lineBreakMode", [](UILabel& l) { l.setLineBreakMode(NSLineBreakMode::byCharWrapping); }},
        SizeChange{"preferredMaxLayoutWidth", [](UILabel& l) { l.setPreferredMaxLayoutWidth(90); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The width a wrapping label is measured at counts: a width it was not measured at before is laid
// out at that width, and the widths before it keep their own sizes.
using LabelWidths = support::UIKitFixture;

TEST_F(LabelWidths, ALabelIsMeasuredAtEachWidthItIsGiven) {
    auto label = wrappingLabel();
    const CGSize wide = label->sizeThatFits({300, 0});
    for (CGFloat width : {100.0, 140.0, 180.0, 220.0, 260.0, 300.0}) {
        auto fresh = wrappingLabel();
        EXPECT_EQ(label->sizeThatFits({width, 0}), fresh->sizeThatFits({width, 0})) << "at " << width;
    }
    EXPECT_EQ(label->sizeThatFits({300, 0}), wide);
    EXPECT_GT(label->sizeThatFits({100, 0}).height, wide.height);
}

// Letter spacing adds its points between each two characters of a run, in the size a label is
// measured to as in what it draws, so that a frame sized to the text holds it.
TEST_F(LabelWidths, LetterSpacingWidensTheTextByItsPointsBetweenEachTwoCharacters) {
    const std::string text = "Step 2 : Choose your interest";
    const auto widthWith = [&text](std::optional<double> kern) {
        TextAttributes attributes;
        attributes.font = UIFont::systemFont(15);
        attributes.kern = kern;
        auto label = std::make_shared<UILabel>();
        label->setAttributedText(NSAttributedString(text, attributes));
        return label->sizeThatFits({0, 0}).width;
    };
    const CGFloat plain = widthWith(std::nullopt);
    const auto gaps = static_cast<double>(text.size() - 1);
    for (double kern : {0.6, -0.22, 3.0}) {
        SCOPED_TRACE(kern);
        // Sizes are rounded up to whole points: both widths by less than one.
        EXPECT_NEAR(widthWith(kern) - plain, kern * gaps, 1.0);
    }
    EXPECT_EQ(widthWith(0), plain);
}

} // namespace
