/*
 * Checks view geometry, tag search, layout passes, stack arrangement, and how buttons and controls
 * pick titles and deliver actions. Each test builds its own views and shares nothing with the
 * others. Most work on bare trees without a window, so layout runs only when a test calls
 * layoutIfNeeded on the root or the stack.
 */
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace platform;

namespace {

TEST(ViewGeometry, TheFrameFollowsPositionAnchorAndTransform) {
    UIView view(CGRect{10, 20, 100, 50});
    EXPECT_EQ(view.center(), (CGPoint{60, 45}));
    // Moving the anchor alone moves the view; moving the position with it keeps it in place.
    view.layer()->setAnchorPoint({0, 0.5});
    // The position stays at (60, 45) but now marks the middle of the left edge, so the frame
    // starts at x 60 and y 45 - 25 = 20.
    EXPECT_EQ(view.frame(), (CGRect{60, 20, 100, 50}));
    view.layer()->setPosition({10, 45});
    EXPECT_EQ(view.frame(), (CGRect{10, 20, 100, 50}));
    view.setTransform(CGAffineTransform::makeScale(2, 2));
    // Scaling works about the anchor: the left edge stays at 10, while the height doubles around y
    // 45 and starts at 45 - 50 = -5. The bounds keep the size from before the transform.
    EXPECT_EQ(view.frame(), (CGRect{10, -5, 200, 100}));
    EXPECT_EQ(view.bounds().size, (CGSize{100, 50}));
}

TEST(ViewGeometry, ConvertingFollowsScrolling) {
    auto root = std::make_shared<UIView>(CGRect{0, 0, 390, 844});
    auto scroll = std::make_shared<UIScrollView>(CGRect{0, 100, 300, 300});
    auto item = std::make_shared<UIView>(CGRect{10, 500, 50, 50});
    root->addSubview(scroll);
    scroll->addSubview(item);
    scroll->setContentSize({300, 1000});
    scroll->setContentOffset({0, 450});
    // A null view stands for the top of the tree. Going up, y is 500 - 450 + 100 = 150, and the
    // next line undoes it: 150 - 100 + 450 = 500.
    EXPECT_EQ(item->convert(CGPoint{0, 0}, nullptr), (CGPoint{10, 150}));
    EXPECT_EQ(scroll->convertFrom(CGPoint{10, 150}, nullptr), (CGPoint{10, 500}));
}

TEST(ViewTree, ViewWithTagSearchesItselfThenDepthFirst) {
    auto root = std::make_shared<UIView>();
    auto a = std::make_shared<UIView>(), b = std::make_shared<UIView>(), c = std::make_shared<UIView>();
    b->setTag(88);
    c->setTag(88);
    a->addSubview(b);
    root->addSubview(a);
    root->addSubview(c);
    // Both b and c carry the tag. The deeper b wins because a's branch is searched to its end
    // before c, where a search level by level would have found c.
    EXPECT_EQ(root->viewWithTag(88), b.get());
    // Untouched views have tag 0, so the root matches itself before any subview is looked at.
    EXPECT_EQ(root->viewWithTag(0), root.get());
    EXPECT_EQ(root->viewWithTag(5), nullptr);
    b->removeFromSuperview();
    EXPECT_EQ(root->viewWithTag(88), c.get());
    EXPECT_EQ(b->superview(), nullptr);
}

// Counts its layout passes; `onLayout` runs inside the first one.
class CountingView : public UIView {
public:
    int passes = 0;
    std::function<void()> onLayout;
    void layoutSubviews() override {
        UIView::layoutSubviews();
        ++passes;
        // The callback is taken out of the field before it runs, so a layout pass that it sets off
        // cannot run it a second time.
        if (auto run = std::exchange(onLayout, nullptr))
            run();
    }
};

// A layout pass walks only the branches that hold a view needing layout, and still reaches each
// one: deep in the tree, marked while the pass runs (before or after it in the walk), or moved in
// with a subtree that was marked elsewhere.
TEST(ViewTree, ALayoutPassReachesEveryViewThatNeedsLayout) {
    // The tree is root over a and d, with b under a and c under b. New views need layout, so the
    // first pass visits each of the five once.
    auto root = std::make_shared<CountingView>(), a = std::make_shared<CountingView>(),
         b = std::make_shared<CountingView>(), c = std::make_shared<CountingView>(),
         d = std::make_shared<CountingView>();
    b->addSubview(c);
    a->addSubview(b);
    root->addSubview(a);
    root->addSubview(d);
    root->layoutIfNeeded();
    for (auto* view : {root.get(), a.get(), b.get(), c.get(), d.get()})
        EXPECT_EQ(view->passes, 1);

    c->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(c->passes, 2);
    // One pass each for the other four views, all from the first layout; a branch walked only to
    // reach c must not count as laid out.
    EXPECT_EQ(a->passes + b->passes + d->passes + root->passes, 4) << "clean views were laid out again";

    // d, laid out after a's branch, marks c (walked past already) and gives b a new subview.
    auto added = std::make_shared<CountingView>();
    // When this runs, a's branch has already been walked. The same call to layoutIfNeeded has to
    // go back for c and the new view and leave the root with nothing pending.
    d->onLayout = [&] {
        c->setNeedsLayout();
        b->addSubview(added);
    };
    d->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(c->passes, 3);
    EXPECT_EQ(added->passes, 1);
    EXPECT_FALSE(root->needsLayout());

    // A subtree marked while it hung elsewhere is laid out once it joins the laid-out tree.
    auto holder = std::make_shared<UIView>();
    auto moved = std::make_shared<CountingView>(), inner = std::make_shared<CountingView>();
    moved->addSubview(inner);
    holder->addSubview(moved);
    holder->layoutIfNeeded();
    // The mark is set while the root is not an ancestor, so the root can learn of it only when the
    // subtree is attached. The moved view itself was clean and stays at one pass, while the inner
    // one goes to two.
    inner->setNeedsLayout();
    d->addSubview(moved);
    root->layoutIfNeeded();
    EXPECT_EQ(moved->passes, 1);
    EXPECT_EQ(inner->passes, 2);
}

// One row of the stack test. The frames list only the views left visible, in the order they were
// added, so a row that hides the middle view has two.
struct StackCase {
    const char* name;
    UIStackViewDistribution distribution;
    UIStackViewAlignment alignment;
    bool hideMiddle;
    std::vector<CGRect> frames;
};

class StackCases : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackCases, ArrangesAlongTheAxis) {
    const StackCase& c = GetParam();
    UIStackView stack(CGRect{0, 0, 320, 40});
    stack.setSpacing(10);
    stack.setDistribution(c.distribution);
    stack.setAlignment(c.alignment);
    std::vector<std::shared_ptr<UIView>> views;
    // The widths add up to 180, and two gaps of 10 make 200, which leaves 120 of the stack's 320
    // to be shared out. The height of 20 against the stack's 40 lets the alignment show.
    for (CGFloat width : {50.0, 60.0, 70.0}) {
        views.push_back(std::make_shared<UIView>(CGRect{0, 0, width, 20}));
        stack.addArrangedSubview(views.back());
    }
    views[1]->setHidden(c.hideMiddle);
    stack.layoutIfNeeded();
    std::vector<CGRect> frames;
    for (const auto& v : views)
        if (!v->isHidden())
            frames.push_back(v->frame());
    EXPECT_EQ(frames, c.frames);
}

// Filling gives the spare 120 to the last view, 70 + 120 = 190. Equal filling splits 320 - 20 into
// three times 100. Equal spacing keeps the widths and widens each gap to (320 - 180) / 2 = 70, and
// centring sets y to (40 - 20) / 2 = 10. With the middle view hidden its gap goes too, so the last
// view starts at 50 + 10 = 60 and takes 260. Each case's name becomes part of a test name, so it
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StackCases,
                         ::testing::Values(StackCase{"fillGivesTheRestToTheLast",
                                                     UIStackViewDistribution::fill,
                                                     UIStackViewAlignment::fill,
                                                     false,
                                                     {{0, 0, 50, 40}, {60, 0, 60, 40}, {130, 0, 190, 40}}},
                                           StackCase{"fillEqually",
                                                     UIStackViewDistribution::fillEqually,
                                                     UIStackViewAlignment::fill,
                                                     false,
                                                     {{0, 0, 100, 40}, {110, 0, 100, 40}, {220, 0, 100, 40}}},
                                           StackCase{"equalSpacingCentred",
                                                     UIStackViewDistribution::equalSpacing,
                                                     UIStackViewAlignment::center,
                                                     false,
                                                     {{0, 10, 50, 20}, {120, 10, 60, 20}, {250, 10, 70, 20}}},
                                           StackCase{"hiddenViewsTakeNoRoom",
                                                     UIStackViewDistribution::fill,
                                                     UIStackViewAlignment::top,
                                                     true,
                                                     {{0, 0, 50, 20}, {60, 0, 260, 20}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Button, AStateWithoutItsOwnValueShowsTheNormalOne) {
    UIButton button(UIButtonType::custom);
    button.setTitle("Follow", normal);
    button.setTitle("Following", selected);
    button.setTitleColor(UIColor::red(), normal);
    EXPECT_EQ(button.currentTitle(), "Follow");
    button.setSelected(true);
    EXPECT_EQ(button.currentTitle(), "Following");
    // Only the normal state was given a colour, so the selected button borrows it, while the title
    // has a selected value of its own.
    EXPECT_EQ(button.currentTitleColor(), UIColor::red());
    button.setEnabled(false);
    // Nothing was set for a button both selected and disabled. The selected title still shows,
    // rather than dropping back to the normal one.
    EXPECT_EQ(button.currentTitle(), "Following");
    EXPECT_EQ(button.titleLabel()->text(), "Following");
}

// Offers the two shapes an action may have, without an argument and with the sending button, and
// records what arrives.
class Receiver : public UIView {
public:
    void tapped() { ++taps; }
    void tappedBy(UIButton* sender) { senders.push_back(sender); }
    int taps = 0;
    std::vector<UIButton*> senders;
};

TEST(Control, ATargetAndActionAreAddedOnceAndSkippedWhenGone) {
    UIButton button(UIButtonType::custom);
    auto receiver = std::make_shared<Receiver>();
    button.addTarget(receiver.get(), &Receiver::tapped, touchUpInside);
    // The same target, action and event again adds nothing. A different action, or the same action
    // for another event, is an entry of its own, so touchUpInside ends up with two actions and one
    // tap is counted once.
    button.addTarget(receiver.get(), &Receiver::tapped, touchUpInside);
    button.addTarget(receiver.get(), &Receiver::tappedBy, touchUpInside);
    button.addTarget(receiver.get(), &Receiver::tapped, valueChanged);
    button.sendActions(touchUpInside);
    EXPECT_EQ(receiver->taps, 1);
    EXPECT_EQ(receiver->senders, std::vector<UIButton*>{&button});
    EXPECT_EQ(button.actionCount(touchUpInside), 2u);
    // This drops the only owner, so the receiver is destroyed while its entries are still on the
    // button. The mask in the next call names both events, and so covers every entry that was
    // added.
    receiver.reset();
    button.sendActions(touchUpInside | valueChanged); // the receiver is gone; nothing runs
}

} // namespace
