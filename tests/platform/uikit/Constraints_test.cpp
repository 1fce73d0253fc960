/*
 * Checks that layout constraints solve to the right frames and that a later change leads to the
 * same frames as a layout from scratch. Most tests build a small view tree, turn off the
 * translation of autoresizing masks, activate constraints and call layoutIfNeeded on the container
 * before reading frames. The parameterized cases pass functions that receive the tree, since
 * anchors can only be taken from views that already exist. Other tests cover a changed constant, a
 * wrapping label, a view taken out of its tree and the safe area of a shown screen. Activating a
 * constraint needs a common ancestor, so views are added to the tree first.
 */
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// A 300 x 200 container with two subviews, `a` and `b`, laid out by constraints.
struct Views {
    std::shared_ptr<UIView> container = std::make_shared<UIView>(CGRect{0, 0, 300, 200});
    // The odd starting frame is the one the case without constraints expects back; in the other
    // cases it has to be replaced.
    std::shared_ptr<UIView> a = std::make_shared<UIView>(CGRect{1, 2, 3, 4});
    std::shared_ptr<UILabel> b = std::make_shared<UILabel>();

    Views() {
        // A braced list needs one element type, so the label is cast to its base class.
        for (const auto& v : {a, std::static_pointer_cast<UIView>(b)}) {
            // Otherwise the frame the view already has would be turned into constraints that
            // compete with those of the test.
            v->setTranslatesAutoresizingMaskIntoConstraints(false);
            container->addSubview(v);
        }
    }
};

// The constraints come from a function because each test run builds its own views; expectedA is in
// the container's coordinates.
struct ConstraintCase {
    const char* name;
    std::function<std::vector<ConstraintPtr>(Views&)> constraints;
    CGRect expectedA;
};

class ConstraintCases : public ::testing::TestWithParam<ConstraintCase> {};

TEST_P(ConstraintCases, ResolveIntoAFrame) {
    Views v;
    // Activation alone is not enough to read a frame: the layout pass that follows is what writes
    // it.
    NSLayoutConstraint::activate(GetParam().constraints(v));
    v.container->layoutIfNeeded();
    EXPECT_EQ(v.a->frame(), GetParam().expectedA);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConstraintCases,
    ::testing::Values(
        ConstraintCase{"edgesWithInsets",
                       [](Views& v) {
                           // Trailing and bottom constants are negative to move inwards: width 300
                           // - 20 - 10 = 270, height 200 - 15 - 5 = 180.
                           return std::vector<ConstraintPtr>{
                               v.a->leadingAnchor().constraint(v.container->leadingAnchor(), 10),
                               v.a->trailingAnchor().constraint(v.container->trailingAnchor(), -20),
                               v.a->topAnchor().constraint(v.container->topAnchor(), 5),
                               v.a->bottomAnchor().constraint(v.container->bottomAnchor(), -15)};
                       },
                       {10, 5, 270, 180}},
        ConstraintCase{"sizeAndCentre",
                       [](Views& v) {
                           // Centring places the origin at (300 - 100) / 2 = 100 and (200 - 40) /
                           // 2 = 80.
                           return std::vector<ConstraintPtr>{
                               v.a->widthAnchor().constraint(100.0), v.a->heightAnchor().constraint(40.0),
                               v.a->centerXAnchor().constraint(v.container->centerXAnchor()),
                               v.a->centerYAnchor().constraint(v.container->centerYAnchor())};
                       },
                       {100, 80, 100, 40}},
        ConstraintCase{"widthFromAnotherDimension",
                       [](Views& v) {
                           // The width is 300 * 0.5 + 10 = 160, and the height is half of that,
                           // 80. Only the far edges are pinned, so the origin follows from the
                           // size: 300 - 160 = 140 and 200 - 80 = 120.
                           return std::vector<ConstraintPtr>{
                               v.a->widthAnchor().constraint(v.container->widthAnchor(), 0.5, 10),
                               v.a->heightAnchor().constraint(v.a->widthAnchor(), 0.5),
                               v.a->trailingAnchor().constraint(v.container->trailingAnchor()),
                               v.a->bottomAnchor().constraint(v.container->bottomAnchor())};
                       },
                       {140, 120, 160, 80}},
        ConstraintCase{"spacingFromASibling",
                       [](Views& v) {
                           // The label gets a position but no size, so its text supplies the size;
                           // the width of a and its top edge both depend on it.
                           v.b->setText("Title");
                           return std::vector<ConstraintPtr>{
                               v.b->topAnchor().constraint(v.container->topAnchor(), 12),
                               v.b->leadingAnchor().constraint(v.container->leadingAnchor(), 12),
                               v.a->topAnchor().constraint(v.b->bottomAnchor(), 8),
                               v.a->leadingAnchor().constraint(v.b->leadingAnchor()),
                               v.a->widthAnchor().constraint(v.b->widthAnchor()),
                               v.a->heightAnchor().constraint(10.0)};
                       },
                       [] {
                           // This function is called on the spot while the list of cases is built.
                           // It measures a separate label with the same text, so the expected
                           // frame follows the font instead of holding fixed numbers.
                           UILabel label;
                           label.setText("Title");
                           CGSize size = label.intrinsicContentSize();
                           return CGRect{12, 12 + size.height + 8, size.width, 10};
                       }()},
        ConstraintCase{"inequalitySettlesWhatIsOpen",
                       [](Views& v) {
                           // Nothing fixes the width or the height exactly. Both settle on their
                           // limits: the trailing edge at 300 - 50 = 250 and the height at 30.
                           return std::vector<ConstraintPtr>{
                               v.a->leadingAnchor().constraint(v.container->leadingAnchor()),
                               v.a->trailingAnchor().constraintLessThanOrEqual(v.container->trailingAnchor(),
                                                                               -50),
                               v.a->topAnchor().constraint(v.container->topAnchor()),
                               v.a->heightAnchor().constraintGreaterThanOrEqual(30)};
                       },
                       {0, 0, 250, 30}},
        // Items outside the placed views, each in the container's coordinates: a view inside a
        // framed box, and the box's guide.
        ConstraintCase{"edgesOfViewsInsideAnother",
                       [](Views& v) {
                           // In the container, inner starts at x 20 + 10 = 30 and y 30 + 5 = 35,
                           // so it ends at 70 and 55. That puts a at x 70 + 5 = 75 and y 55, with
                           // a width of 2 * 40 = 80 and the box's full height of 60.
                           auto box = std::make_shared<UIView>(CGRect{20, 30, 100, 60});
                           auto inner = std::make_shared<UIView>(CGRect{10, 5, 40, 20});
                           box->addSubview(inner);
                           v.container->addSubview(box);
                           return std::vector<ConstraintPtr>{
                               v.a->leadingAnchor().constraint(inner->trailingAnchor(), 5),
                               v.a->topAnchor().constraint(inner->bottomAnchor()),
                               v.a->widthAnchor().constraint(inner->widthAnchor(), 2),
                               v.a->heightAnchor().constraint(box->safeAreaLayoutGuide().heightAnchor())};
                       },
                       {75, 55, 80, 60}},
        ConstraintCase{
            "unconstrainedKeepsItsFrame", [](Views&) { return std::vector<ConstraintPtr>{}; }, {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Constraints, AChangedConstantLaysOutAgain) {
    Views v;
    // The constraint is kept in a variable so that its constant can be changed while it is active.
    auto height = v.a->heightAnchor().constraint(20.0);
    NSLayoutConstraint::activate({height, v.a->topAnchor().constraint(v.container->topAnchor()),
                                  v.a->leadingAnchor().constraint(v.container->leadingAnchor()),
                                  v.a->widthAnchor().constraint(10.0)});
    v.container->layoutIfNeeded();
    height->setConstant(70);
    // The new constant only marks the container as needing layout; the frame follows with the next
    // layoutIfNeeded.
    EXPECT_TRUE(v.container->needsLayout());
    v.container->layoutIfNeeded();
    EXPECT_EQ(v.a->frame().height(), 70);
}

// A label that wraps takes the height of its text at the width the constraints give it, on the
// first layout already (before, it was measured at its old, zero width: one line, clipped).
TEST(Constraints, AWrappingLabelIsAsTallAsItsTextAtTheSolvedWidth) {
    Views v;
    // Zero means no limit on the number of lines.
    v.b->setNumberOfLines(0);
    v.b->setText("Watch four channels live, with the programme guide and catch-up of the past week.");
    NSLayoutConstraint::activate({v.b->leadingAnchor().constraint(v.container->leadingAnchor(), 20),
                                  v.b->trailingAnchor().constraint(v.container->trailingAnchor(), -20),
                                  v.b->bottomAnchor().constraint(v.container->bottomAnchor(), -10)});
    v.container->layoutIfNeeded();
    // The side margins leave 300 - 20 - 20 = 260 points for the text. The bottom edge is at 200 -
    // 10 = 190, so the top has to be 190 less the wrapped height.
    const CGFloat wrapped = v.b->sizeThatFits({260, 0}).height;
    EXPECT_GT(wrapped, v.b->sizeThatFits({0, 0}).height * 2) << "the text needs several lines at 260 points";
    EXPECT_EQ(v.b->frame(), (CGRect{20, 190 - wrapped, 260, wrapped}));
}

// A laid-out column lays out again after a change to what it holds, to the frames a column made
// with the change from the start gets: a title pinned to the container's top and sides (its width
// fixed, its height its text's), below it a stack view of boxes, below that a box whose lengths
// constraints fix.
struct Column {
    std::shared_ptr<UIView> container = std::make_shared<UIView>(CGRect{0, 0, 300, 400});
    std::shared_ptr<UILabel> title = std::make_shared<UILabel>();
    std::shared_ptr<UIStackView> stack = std::make_shared<UIStackView>();
    // Kept as a member, unlike the other box in the stack, so that a change can remove or hide it.
    std::shared_ptr<UIView> box = std::make_shared<UIView>(CGRect{0, 0, 300, 40});
    // Sits 8 points below the stack, so its frame also shows whether a change in height further up
    // was passed on.
    std::shared_ptr<UIView> fixed = std::make_shared<UIView>();

    Column() {
        title->setNumberOfLines(0);
        title->setText("Harbour Lights");
        stack->setAxis(UILayoutConstraintAxis::vertical);
        stack->addArrangedSubview(std::make_shared<UIView>(CGRect{0, 0, 300, 30}));
        stack->addArrangedSubview(box);
        for (const auto& v :
             {std::static_pointer_cast<UIView>(title), std::static_pointer_cast<UIView>(stack), fixed}) {
            v->setTranslatesAutoresizingMaskIntoConstraints(false);
            container->addSubview(v);
        }
        // No constraint gives the title or the stack a height: one comes from its text, the other
        // from the views it arranges.
        NSLayoutConstraint::activate({title->topAnchor().constraint(container->topAnchor()),
                                      title->leadingAnchor().constraint(container->leadingAnchor()),
                                      title->trailingAnchor().constraint(container->trailingAnchor()),
                                      stack->topAnchor().constraint(title->bottomAnchor()),
                                      stack->leadingAnchor().constraint(container->leadingAnchor()),
                                      stack->trailingAnchor().constraint(container->trailingAnchor()),
                                      fixed->topAnchor().constraint(stack->bottomAnchor(), 8),
                                      fixed->leadingAnchor().constraint(container->leadingAnchor()),
                                      fixed->widthAnchor().constraint(50.0),
                                      fixed->heightAnchor().constraint(20.0)});
    }
    // The frames of what the column shows (a box it no longer shows keeps its last frame).
    std::vector<CGRect> frames() const {
        std::vector<CGRect> shown{title->frame(), stack->frame(), fixed->frame()};
        // A box removed after a layout still has the frame that layout gave it, while one removed
        // before any layout has the frame it was made with; comparing the two would fail without
        // meaning anything.
        if (box->superview() && !box->isHidden())
            shown.push_back(box->frame());
        return shown;
    }
};

// The change is applied both to a column that is already laid out and to one that is not, so it
// must not rely on existing frames.
struct ColumnChange {
    const char* name;
    std::function<void(Column&)> change;
};

class ColumnChanges : public ::testing::TestWithParam<ColumnChange> {};

TEST_P(ColumnChanges, LayOutAgainToWhatAFreshColumnGets) {
    Column laidOut;
    laidOut.container->layoutIfNeeded();
    const auto before = laidOut.frames();
    GetParam().change(laidOut);
    laidOut.container->layoutIfNeeded();
    Column fresh;
    GetParam().change(fresh);
    fresh.container->layoutIfNeeded();
    // If the change left the frames as they were, the comparison below would also pass for a
    // column that never laid out again.
    EXPECT_NE(fresh.frames(), before) << "the case changes the column";
    EXPECT_EQ(laidOut.frames(), fresh.frames());
}

// Each case alters one input of the heights: the title's text or font, the views the stack shows,
// or the gap between them. None of them touches a constraint or asks for a layout, so the change
// itself has to cause it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnChanges,
    ::testing::Values(
        ColumnChange{"text", [](Column& c) { c.title->setText("Harbour Lights\nSeason 1, four episodes"); }},
        ColumnChange{"font", [](Column& c) { c.title->setFont(UIFont::boldSystemFont(30)); }},
        ColumnChange{"viewAdded",
                     [](Column& c) {
                         c.stack->addArrangedSubview(std::make_shared<UIView>(CGRect{0, 0, 300, 60}));
                     }},
        ColumnChange{"viewRemoved", [](Column& c) { c.box->removeFromSuperview(); }},
        ColumnChange{"hidden", [](Column& c) { c.box->setHidden(true); }},
        ColumnChange{"spacing", [](Column& c) { c.stack->setSpacing(12); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Constraints, LeavingTheTreeEndsConstraintsToTheOutside) {
    Views v;
    // This constraint involves only the view itself, so it can stay active after the view leaves;
    // the next one ties the view to the container.
    auto inside = v.a->heightAnchor().constraint(20.0);
    auto outside = v.a->topAnchor().constraint(v.container->topAnchor());
    NSLayoutConstraint::activate({inside, outside});
    v.a->removeFromSuperview();
    EXPECT_TRUE(inside->isActive());
    EXPECT_FALSE(outside->isActive());
    // The container holds constraints that tie its subviews to it, so the ended one must be gone
    // from its list too.
    EXPECT_TRUE(v.container->constraints().empty());
}

class SafeArea : public support::UIKitFixture {};

TEST_F(SafeArea, PinningToTheSafeAreaKeepsClearOfTheBars) {
    auto screen = std::make_shared<UIViewController>();
    // The screen is shown before anything is pinned, so its root view has its full size and its
    // safe area by the time of the layout.
    show(screen);
    UIView& root = *screen->view();
    auto content = std::make_shared<UIView>();
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(content);
    NSLayoutConstraint::activate(
        {content->topAnchor().constraint(root.safeAreaLayoutGuide().topAnchor()),
         content->bottomAnchor().constraint(root.safeAreaLayoutGuide().bottomAnchor()),
         content->leadingAnchor().constraint(root.leadingAnchor()),
         content->trailingAnchor().constraint(root.trailingAnchor())});
    root.layoutIfNeeded();
    // The bars take 47 points at the top and 34 at the bottom, which leaves 844 - 47 - 34 = 763
    // for the content.
    EXPECT_EQ(content->frame(), (CGRect{0, 47, 390, 844 - 47 - 34}));
    // The content lies wholly within the safe area, so no part of it is covered and its own insets
    // are zero.
    EXPECT_EQ(content->safeAreaInsets(), UIEdgeInsets{});
}

using ConstraintsDeathTest = SafeArea;

TEST_F(ConstraintsDeathTest, ViewsInDifferentTreesCannotBeConstrained) {
    UIView a, b;
    // Neither view has a superview, so no view could hold the constraint; activating it ends the
    // process.
    EXPECT_DEATH(a.topAnchor().constraint(b.topAnchor())->setActive(true), "no common ancestor");
}

} // namespace
