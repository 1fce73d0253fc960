/*
 * Checks the small templates and free functions that tie views to nibs and dress up navigation
 * controllers. The nib tests go from a class name to a registered factory, then to a dequeued cell
 * or a loaded subview, and also cover the two ways loading can fail. The navigation tests count
 * completion closures on the virtual clock and read bar and layer properties back. Nib
 * registrations outlive the views that use them, so a test that adds one removes it again before
 * it ends.
 */
#include "Classes/CustomView/EmptyLoadingView.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Extension/Extension+UICollectionView.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "Extension/Extension+UIViewNib.hpp"
#include "KitFixture.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvo;

namespace {

namespace module {
// It sits in a nested namespace so that the test can show the qualifier being dropped:
// module::SquareColCell must yield "SquareColCell".
class SquareColCell : public UICollectionViewCell {};
} // namespace module

class NavigationHelpers : public KitFixture {};

TEST_F(NavigationHelpers, CellsAreRegisteredUnderTheirPlainClassName) {
    EXPECT_EQ(identifier<module::SquareColCell>(), "SquareColCell");
    // The factory stands in for an interface file. It is stored under the same string that
    // identifier() returns, which is how registerCellNib finds it from the type alone.
    UINib::registerNib("SquareColCell", [](Object*) {
        return std::vector<std::shared_ptr<UIView>>{std::make_shared<module::SquareColCell>()};
    });
    UICollectionView list({0, 0, 100, 100}, std::make_shared<UICollectionViewFlowLayout>());
    registerCellNib<module::SquareColCell>(list);
    // The test registers no nib for ItemTitleHeader itself, so this line depends on the fixture's
    // setup having run.
    registerSupplementaryNib<ItemTitleHeader>(list, UICollectionViewFlowLayout::elementKindSectionHeader);
    auto cell = list.dequeueReusableCell("SquareColCell", IndexPath::forItem(0, 0));
    // The cast is the real check: a plain UICollectionViewCell would also be non-null, but would
    // fail here.
    EXPECT_NE(std::dynamic_pointer_cast<module::SquareColCell>(cell), nullptr);
    auto header = list.dequeueReusableSupplementaryView(UICollectionViewFlowLayout::elementKindSectionHeader,
                                                        "ItemTitleHeader", IndexPath::forItem(0, 0));
    EXPECT_NE(std::dynamic_pointer_cast<ItemTitleHeader>(header), nullptr);
    UINib::unregisterNib("SquareColCell");
}

TEST_F(NavigationHelpers, SetupFromNibFollowsTheViewsSize) {
    auto view = std::make_shared<EmptyLoadingView>();
    view->setFrame({0, 0, 200, 100});
    view->layoutIfNeeded();
    ASSERT_FALSE(view->subviews().empty());
    EXPECT_EQ(view->subviews().front()->frame(), (CGRect{0, 0, 200, 100}));
    // Resizing after the first layout shows that the nib's content keeps tracking the view,
    // instead of holding the 200 by 100 it was first given.
    view->setFrame({0, 0, 320, 240});
    view->layoutIfNeeded();
    EXPECT_EQ(view->subviews().front()->frame(), (CGRect{0, 0, 320, 240}));
}

class Unregistered : public UIView {};

TEST_F(NavigationHelpers, LoadingAMissingNibStopsTheProgram) {
    // A death test runs its block in a child process, so the abort ends that child and the test
    // goes on. The second argument is matched against what the child wrote to stderr.
    EXPECT_DEATH(
        {
            Unregistered view;
            loadFromNib(view);
        },
        "Could not load NIB in bundle with name 'Unregistered'");
    // A nib that exists but yields no top-level view takes a different failure path from a missing
    // one, with its own message.
    UINib::registerNib("Unregistered", [](Object*) { return std::vector<std::shared_ptr<UIView>>{}; });
    EXPECT_DEATH(
        {
            Unregistered view;
            loadFromNib(view);
        },
        "Error loading nib with name Unregistered");
    UINib::unregisterNib("Unregistered");
}

TEST_F(NavigationHelpers, PushWithCompletionWaitsForTheTransitionInAWindow) {
    int completions = 0;
    UINavigationController loose(std::make_shared<UIViewController>());
    // This controller was never shown, so there is no transition to wait for and the completion
    // has run by the time the call returns.
    pushWithCompletion(loose, std::make_shared<UIViewController>(), [&] { ++completions; });
    EXPECT_EQ(completions, 1) << "no transition outside a window";

    // The mode has to change before the push. Under runLoopClock the transition lasts until the
    // virtual clock is advanced, which lets the test see the count still at 1 beforehand.
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    auto navigation = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    show(navigation);
    pushWithCompletion(*navigation, std::make_shared<UIViewController>(), [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    // The extra 0.01 steps just past the end of the transition, so the result doesn't hang on how
    // an exactly equal time is treated.
    RunLoop::main().advance(UINavigationController::transitionDuration + 0.01);
    EXPECT_EQ(completions, 2);

    popToRootWithCompletion(*navigation, true, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    RunLoop::main().advance(UINavigationController::transitionDuration + 0.01);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(NavigationHelpers, BarStyles) {
    auto navigation = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    show(navigation);
    resetNavigationBarAppearance(*navigation);
    EXPECT_TRUE(navigation->isNavigationBarHidden());

    setSolidNavigationBar(*navigation, false);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_EQ(navigation->navigationBar().barTintColor(), UIColor::rgb255(58, 58, 58));
    EXPECT_FALSE(navigation->navigationBar().isTranslucent());
    EXPECT_EQ(navigation->navigationBar().tintColor(), UIColor::white());

    // This runs on the bar the solid style has just set up, so it also proves that the transparent
    // style replaces the tint and the opacity left by the earlier call.
    setTransparentNavigationBar(*navigation, true);
    EXPECT_EQ(navigation->navigationBar().barTintColor(), UIColor::black());
    EXPECT_TRUE(navigation->navigationBar().isTranslucent());
    EXPECT_NE(navigation->navigationBar().backgroundImage(UIBarMetrics::defaultMetrics), nullptr);
}

TEST_F(NavigationHelpers, ViewTransitionIsAddedToTheViewsLayer) {
    UIViewController controller;
    addViewTransition(controller, CATransition::fade, 0.3);
    const auto& animations = controller.view()->layer()->animations();
    ASSERT_EQ(animations.size(), 1u);
    auto* transition = dynamic_cast<CATransition*>(animations.front().animation.get());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->type, "fade");
    EXPECT_EQ(transition->duration, 0.3);
    EXPECT_EQ(transition->timingFunction, CAMediaTimingFunction::easeInEaseOut);
    // An empty key means that the transition was added without a name, so a later one would not
    // replace it by key.
    EXPECT_EQ(animations.front().key, std::nullopt);
}

} // namespace
