/*
 * Checks where a simulated tap ends up. TapSimulator is given a view or a point, but the tap goes
 * to whatever takes touches in front at that place, which need not be the view that was named. The
 * result's kind tells what took it: a control, a recogniser, a collection item, a text field or
 * nothing. The tests also count the effects, because the kind alone does not show that an action
 * ran.
 */
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <optional>

using namespace platform;

namespace {

// Puts one button on a screen for every test, and serves as data source and delegate for the test
// that needs a collection view.
class Tap : public support::UIKitFixture, public UICollectionViewDataSource, public UICollectionViewDelegate {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        auto screen = std::make_shared<UIViewController>();
        show(screen);
        // A raw pointer, valid only while the shown window holds on to the screen, since the local
        // pointer ends with this method.
        root = screen->view().get();
        button = std::make_shared<UIButton>(CGRect{20, 100, 200, 44});
        button->setTitle("Send", normal);
        button->addAction(touchUpInside, [this](UIControl&) { ++taps; });
        root->addSubview(button);
        window->layoutIfNeeded();
    }

    int numberOfItems(UICollectionView&, int) override { return 3; }
    std::shared_ptr<UICollectionViewCell> cellForItem(UICollectionView& cv, IndexPath indexPath) override {
        auto cell = cv.dequeueReusableCell("cell", indexPath);
        // The label gives a test something inside the cell to aim at, so that the tap has to find
        // its way up to the cell.
        auto label = std::make_shared<UILabel>(CGRect{0, 0, 50, 50});
        label->setText("item " + std::to_string(indexPath.item));
        cell->contentView()->addSubview(label);
        return cell;
    }
    void didSelectItem(UICollectionView&, IndexPath indexPath) override {
        selected.push_back(indexPath.item);
    }

    UIView* root = nullptr;
    std::shared_ptr<UIButton> button;
    int taps = 0;
    std::vector<int> selected;
};

TEST_F(Tap, ATapOnAButtonsTitleReachesTheButton) {
    // The label itself is the target, and the button around it takes the tap.
    TapResult result = TapSimulator::tap(*button->titleLabel());
    EXPECT_EQ(result.kind, TapResult::Kind::control);
    EXPECT_EQ(taps, 1);
}

TEST_F(Tap, AnOverlayTakesTheTapsBeneathIt) {
    auto overlay = std::make_shared<UIView>(root->bounds());
    root->addSubview(overlay);
    // A plain view has nothing to run, yet it still stops the tap. With its interaction switched
    // off the tap passes through, so only the second one is counted.
    EXPECT_EQ(TapSimulator::tap(*button).kind, TapResult::Kind::nothing);
    overlay->setUserInteractionEnabled(false);
    EXPECT_EQ(TapSimulator::tap(*button).kind, TapResult::Kind::control);
    EXPECT_EQ(taps, 1);
}

// A second window shown over the first: when it fills the screen with opaque paint (its own
// background or its screen's), the first window is out of sight, so no query finds its views; a
// smaller or see-through window leaves it in sight. Either way a window in front takes the touches
// on it, as the phone hit-tests its windows front to back: a tap reaches the first window's button
// only where no window in front of it takes touches.
struct FrontWindowCase {
    // Becomes part of the test's name, so it must be unique and hold no spaces.
    const char* name;
    CGRect frame;
    std::optional<UIColor> windowBackground;
    std::optional<UIColor> screenBackground;
    // Set on the window, unlike the two fields after it, which hold the expected outcome.
    bool takesTouches;
    bool hidesTheFirst;
    bool tapReachesTheButton;
};

class FrontWindow : public Tap, public ::testing::WithParamInterface<FrontWindowCase> {};

TEST_P(FrontWindow, HidesTheWindowBehindOnlyWhenItFillsTheScreenOpaqueAndTakesTheTouchesOnIt) {
    const FrontWindowCase& c = GetParam();
    auto front = std::make_shared<UIWindow>(c.frame);
    if (c.windowBackground)
        front->setBackgroundColor(*c.windowBackground);
    auto screen = std::make_shared<UIViewController>();
    if (c.screenBackground)
        screen->view()->setBackgroundColor(*c.screenBackground);
    front->setRootViewController(screen);
    front->setUserInteractionEnabled(c.takesTouches);
    front->makeKeyAndVisible();
    front->layoutIfNeeded();

    // The list runs from back to front: the new window comes last, and the fixture's comes first
    // unless it is hidden and left out.
    const std::vector<UIWindow*> shown = ViewQuery::visibleWindows();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), front.get());
    EXPECT_EQ(shown.front() == window.get(), !c.hidesTheFirst);
    EXPECT_EQ(ViewQuery::find("Send") != nullptr, !c.hidesTheFirst);
    // The tap is aimed at the button object and not at a query's result, so it can be tried even
    // where the query finds nothing.
    const TapResult result = TapSimulator::tap(*button);
    EXPECT_EQ(result.kind, c.tapReachesTheButton ? TapResult::Kind::control : TapResult::Kind::nothing);
    EXPECT_EQ(taps, c.tapReachesTheButton ? 1 : 0);
}

// The button's middle lies at y 122. The window from 0 to 200 covers it and takes the tap, while
// the one that starts at 600 does not. Paint decides only what is seen: the unpainted window hides
// nothing but still takes the tap until its touches are switched off.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrontWindow,
    ::testing::Values(
        FrontWindowCase{"opaqueWindow", {0, 0, 390, 844}, UIColor::black(), std::nullopt, true, true, false},
        FrontWindowCase{"opaqueScreen", {0, 0, 390, 844}, std::nullopt, UIColor::white(), true, true, false},
        FrontWindowCase{
            "seeThroughScreen", {0, 0, 390, 844}, std::nullopt, UIColor::white(1, 0.5), true, false, false},
        FrontWindowCase{"noPaint", {0, 0, 390, 844}, std::nullopt, std::nullopt, true, false, false},
        FrontWindowCase{
            "noPaintTakingNoTouches", {0, 0, 390, 844}, std::nullopt, std::nullopt, false, false, true},
        FrontWindowCase{
            "smallerOverTheButton", {0, 0, 390, 200}, UIColor::black(), std::nullopt, true, false, false},
        FrontWindowCase{
            "smallerElsewhere", {0, 600, 390, 200}, UIColor::black(), std::nullopt, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A tap recogniser of the window in front fires for a tap aimed at a view of the window behind it,
// at the same point of the screen (a window lower on the screen sees it in its own coordinates).
TEST_F(Tap, AWindowInFrontTakesTheTapAtThatPointOfTheScreen) {
    auto front = std::make_shared<UIWindow>(CGRect{0, 80, 390, 300});
    auto screen = std::make_shared<UIViewController>();
    front->setRootViewController(screen);
    front->makeKeyAndVisible();
    front->layoutIfNeeded();
    auto recogniser = std::make_shared<UITapGestureRecognizer>();
    // Stays empty unless the recogniser fires, which is asserted before the point is read.
    std::optional<CGPoint> at;
    recogniser->addAction([&](UIGestureRecognizer& g) { at = g.location(g.view()); });
    screen->view()->addGestureRecognizer(recogniser);

    EXPECT_EQ(TapSimulator::tap(*button).kind, TapResult::Kind::gesture);
    EXPECT_EQ(taps, 0);
    ASSERT_TRUE(at);
    // The button's middle is at (20 + 100, 100 + 22) = (120, 122) on the screen. The front window
    // starts at y 80, so it sees the tap at 122 - 80 = 42, with x unchanged.
    EXPECT_DOUBLE_EQ(at->x, 120);
    EXPECT_DOUBLE_EQ(at->y, 42);
}

TEST_F(Tap, ADisabledButtonSwallowsTheTap) {
    button->setEnabled(false);
    // A disabled button still counts as the taker, so the tap does not go on to anything behind
    // it, but its action does not run.
    EXPECT_EQ(TapSimulator::tap(*button).kind, TapResult::Kind::control);
    EXPECT_EQ(taps, 0);
}

TEST_F(Tap, ATapRecogniserFiresBeforeTheViewsBeneathIt) {
    auto area = std::make_shared<UIView>(CGRect{0, 300, 390, 100});
    auto recogniser = std::make_shared<UITapGestureRecognizer>();
    int recognised = 0;
    recogniser->addAction([&](UIGestureRecognizer& g) {
        EXPECT_EQ(g.state(), UIGestureRecognizer::recognized);
        ++recognised;
    });
    area->addGestureRecognizer(recogniser);
    root->addSubview(area);
    // The area spans y 300 to 400, so the point falls inside it. Once the recogniser is off, the
    // same tap finds only a plain view.
    EXPECT_EQ(TapSimulator::tapAt(*window, {100, 350}).kind, TapResult::Kind::gesture);
    recogniser->setEnabled(false);
    EXPECT_EQ(TapSimulator::tapAt(*window, {100, 350}).kind, TapResult::Kind::nothing);
    EXPECT_EQ(recognised, 1);
}

TEST_F(Tap, ATapOnACellSelectsItsItem) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    auto cv = std::make_shared<UICollectionView>(CGRect{0, 400, 390, 100}, layout);
    cv->registerClass<UICollectionViewCell>("cell");
    cv->setDataSource(this);
    cv->setDelegate(this);
    root->addSubview(cv);
    cv->layoutIfNeeded();
    // This is the collection view's own lookup, not the fixture's method of that name. It follows
    // the layout because the cell of the third item must exist before it is dereferenced.
    UIView* label = cv->cellForItem({0, 2})->contentView()->subviews().front().get();
    EXPECT_EQ(TapSimulator::tap(*label).kind, TapResult::Kind::collectionItem);
    EXPECT_EQ(selected, std::vector<int>{2});
}

TEST_F(Tap, ATapOnAFieldStartsEditing) {
    auto field = std::make_shared<UITextField>(CGRect{20, 200, 200, 40});
    root->addSubview(field);
    // The tap alone starts the editing; the test makes no other call to the field.
    EXPECT_EQ(TapSimulator::tap(*field).kind, TapResult::Kind::textInput);
    EXPECT_TRUE(field->isEditing());
}

} // namespace
