/*
 * Pins down when view controllers load, appear, disappear and are freed as they move through
 * navigation stacks, presentations, child containers and tabs. Screens write their callbacks to
 * one shared log, which tests clear after the set-up and then compare with an exact sequence. Most
 * cases read the result as soon as a call returns, while those about timing switch animations to
 * the run loop's clock and advance it by hand. The tab tests also follow the bar's visibility,
 * which depends on both direct calls and the screens in the selected stack.
 */
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UIViewControllerTransitionCoordinator.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Log = std::vector<std::string>;

// A screen that writes its lifecycle callbacks to a shared log.
class Screen : public UIViewController {
public:
    // The log is held by reference, so entries from several screens interleave in the order in
    // which the callbacks ran.
    Screen(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    void loadView() override {
        log_.push_back(name_ + ".loadView");
        // This override makes no view of its own, so the base call has to stay for the screen to
        // get one.
        UIViewController::loadView();
    }
    void viewDidLoad() override { log_.push_back(name_ + ".viewDidLoad"); }
    void viewWillAppear(bool) override { log_.push_back(name_ + ".viewWillAppear"); }
    void viewDidAppear(bool) override { log_.push_back(name_ + ".viewDidAppear"); }
    void viewWillDisappear(bool) override { log_.push_back(name_ + ".viewWillDisappear"); }
    void viewDidDisappear(bool) override { log_.push_back(name_ + ".viewDidDisappear"); }

private:
    std::string name_;
    Log& log_;
};

class ViewControllerLifecycle : public support::UIKitFixture {
protected:
    std::shared_ptr<Screen> screen(const std::string& name) { return std::make_shared<Screen>(name, log); }

    Log log;
};

TEST_F(ViewControllerLifecycle, ViewLoadsOnceOnFirstAccess) {
    auto a = screen("A");
    EXPECT_FALSE(a->isViewLoaded());
    EXPECT_TRUE(log.empty());
    a->view();
    a->view();
    EXPECT_EQ(log, (Log{"A.loadView", "A.viewDidLoad"}));
}

// Each case starts from a visible window whose root is a navigation controller around A, with
// B made but not shown, and records what one step does.
struct TransitionCase {
    const char* name;
    // Null means that the step starts with A alone on the stack.
    std::function<void(UINavigationController&, std::shared_ptr<Screen>&)> before;
    std::function<void(UINavigationController&, std::shared_ptr<Screen>&)> step;
    Log expected;
};

class TransitionOrder : public ViewControllerLifecycle,
                        public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionOrder, CallsTheCallbacksInThePhonesOrder) {
    const TransitionCase& c = GetParam();
    auto a = screen("A");
    auto b = screen("B");
    auto nav = std::make_shared<UINavigationController>(a);
    show(nav);
    if (c.before)
        c.before(*nav, b);
    // Drops A's loading and first appearance along with whatever `before` caused. That is why the
    // pop and dismiss cases expect no loading entries for B.
    log.clear();
    c.step(*nav, b);
    // The log is read without turning the run loop, so the animated steps must have delivered
    // their Did callbacks by the time the call returns.
    EXPECT_EQ(log, c.expected);
}

// Presents from the top screen, not from the navigation controller. The style is set first because
// it decides whether the presenter leaves the screen and gets callbacks of its own.
void present(UINavigationController& nav, std::shared_ptr<Screen>& b, UIModalPresentationStyle style) {
    b->setModalPresentationStyle(style);
    nav.topViewController()->present(b, true);
}

// Where one screen replaces another, both Will callbacks come before both Did callbacks, and the
// leaving screen goes first in each pair. Where the screen underneath stays visible, as with a
// sheet or an overlay child, only B gets callbacks.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionOrder,
    ::testing::Values(
        TransitionCase{"push",
                       nullptr,
                       [](auto& nav, auto& b) { nav.pushViewController(b, true); },
                       {"B.loadView", "B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear",
                        "A.viewDidDisappear", "B.viewDidAppear"}},
        TransitionCase{"pop",
                       [](auto& nav, auto& b) { nav.pushViewController(b, false); },
                       [](auto& nav, auto&) { nav.popViewController(true); },
                       {"B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear"}},
        TransitionCase{"popToRoot with a hidden middle screen",
                       [](auto& nav, auto& b) {
                           // The middle screen is a plain controller that writes nothing to the
                           // log. The case therefore shows that A and B get the same four
                           // callbacks as in a single pop.
                           nav.pushViewController(std::make_shared<UIViewController>(), false);
                           nav.pushViewController(b, false);
                       },
                       [](auto& nav, auto&) { nav.popToRootViewController(true); },
                       {"B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear"}},
        TransitionCase{"present full screen",
                       nullptr,
                       [](auto& nav, auto& b) { present(nav, b, UIModalPresentationStyle::fullScreen); },
                       {"B.loadView", "B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear",
                        "A.viewDidDisappear", "B.viewDidAppear"}},
        TransitionCase{"present as a sheet leaves the presenter on screen",
                       nullptr,
                       [](auto& nav, auto& b) { present(nav, b, UIModalPresentationStyle::pageSheet); },
                       {"B.loadView", "B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear"}},
        TransitionCase{"dismiss full screen",
                       [](auto& nav, auto& b) { present(nav, b, UIModalPresentationStyle::fullScreen); },
                       [](auto&, auto& b) { b->dismiss(true); },
                       {"B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear"}},
        TransitionCase{"dismiss a sheet",
                       [](auto& nav, auto& b) { present(nav, b, UIModalPresentationStyle::overFullScreen); },
                       [](auto& nav, auto&) { nav.dismiss(true); },
                       {"B.viewWillDisappear", "B.viewDidDisappear"}},
        TransitionCase{"an overlay child added to a visible screen",
                       nullptr,
                       [](auto& nav, auto& b) {
                           UIViewController& a = *nav.topViewController();
                           a.addChild(b);
                           // A is already on screen, so mounting B's view there is enough for B to
                           // appear without any push or presentation.
                           a.view()->addSubview(b->view());
                           b->didMove(&a);
                       },
                       {"B.loadView", "B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear"}},
        TransitionCase{"an overlay child removing itself",
                       [](auto& nav, auto& b) {
                           UIViewController& a = *nav.topViewController();
                           a.addChild(b);
                           a.view()->addSubview(b->view());
                       },
                       [](auto&, auto& b) {
                           // Taking a child out mirrors adding it: the child is told first, then
                           // its view goes, and the parent link is cut last.
                           b->willMove(nullptr);
                           b->view()->removeFromSuperview();
                           b->removeFromParent();
                       },
                       {"B.viewWillDisappear", "B.viewDidDisappear"}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "dismiss a sheet"
        // becomes "dismiss_a_sheet". Case names must still differ after this replacement, since
        // test names have to be unique.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// A container that mounts its child's view (then adopts the child) inside its own viewWillAppear,
// and only then sets what the child may change again in the child's own callback.
class MountingContainer : public Screen {
public:
    MountingContainer(Log& log, std::shared_ptr<Screen> child) : Screen("C", log), log_(log), child_(child) {}

    void viewWillAppear(bool animated) override {
        Screen::viewWillAppear(animated);
        // This is the first access to the child's view, so B's loading entries land inside C's
        // viewWillAppear.
        view()->addSubview(child_->view());
        addChild(child_);
        child_->didMove(this);
        // Marks the end of this callback in the log. If the child appeared as soon as it was
        // mounted, B.viewWillAppear would come before this entry.
        log_.push_back("C.settlesItsBar");
    }

private:
    // Screen keeps its own reference private, so the container needs a second one to the same log.
    Log& log_;
    std::shared_ptr<Screen> child_;
};

TEST_F(ViewControllerLifecycle, AChildMountedInItsContainersWillAppearAppearsAfterThatCallback) {
    auto child = screen("B");
    auto container = std::make_shared<MountingContainer>(log, child);
    // Loading C ahead of time moves its loading entries before the clear, which leaves only the
    // appearance to compare.
    container->view();
    log.clear();
    show(container);
    EXPECT_EQ(log, (Log{"C.viewWillAppear", "B.loadView", "B.viewDidLoad", "C.settlesItsBar",
                        "B.viewWillAppear", "C.viewDidAppear", "B.viewDidAppear"}));
}

TEST_F(ViewControllerLifecycle, ScreensOutsideAWindowNeverAppear) {
    auto a = screen("A");
    auto b = screen("B");
    UINavigationController nav(a);
    nav.view();
    nav.pushViewController(b, true);
    nav.popViewController(true);
    // Pushing still loads B's view, but with no window above the navigation controller neither the
    // push nor the pop causes an appearance callback.
    EXPECT_EQ(log, (Log{"A.loadView", "A.viewDidLoad", "B.loadView", "B.viewDidLoad"}));
}

TEST_F(ViewControllerLifecycle, AnimatedPushOnTheClockEndsAfterItsDuration) {
    // From here an animated transition stays open until the test advances the clock, so its middle
    // can be observed.
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    auto a = screen("A");
    auto b = screen("B");
    auto nav = std::make_shared<UINavigationController>(a);
    show(nav);
    log.clear();
    nav->pushViewController(b, true);
    EXPECT_EQ(log.back(), "B.viewWillAppear");
    ASSERT_NE(b->transitionCoordinator(), nullptr);
    bool ended = false;
    // Only the completion is of interest, so null is passed for the animations that would run
    // alongside.
    b->transitionCoordinator()->animateAlongsideTransition(nullptr, [&] { ended = true; });

    // Stops 0.01 seconds short of the end. The next step of 0.02 lands 0.01 seconds past it, so
    // the two checks bracket the duration.
    RunLoop::main().advance(UINavigationController::transitionDuration - 0.01);
    EXPECT_FALSE(ended);
    EXPECT_EQ(log.back(), "B.viewWillAppear");
    RunLoop::main().advance(0.02);
    EXPECT_TRUE(ended);
    EXPECT_EQ(log.back(), "B.viewDidAppear");
    EXPECT_EQ(b->transitionCoordinator(), nullptr);
}

TEST_F(ViewControllerLifecycle, PopToRootCompletionWaitsForThePop) {
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    auto nav = std::make_shared<UINavigationController>(screen("A"));
    show(nav);
    nav->pushViewController(screen("B"), false);
    bool done = false;
    CATransaction::begin();
    // The block belongs to the transaction that is open now, so it has to be set after begin and
    // before the pop whose animation it waits for.
    CATransaction::setCompletionBlock([&] { done = true; });
    nav->popToRootViewController(true);
    CATransaction::commit();
    // Committing only closes the transaction. The block must wait until the clock has carried the
    // pop to its end.
    EXPECT_FALSE(done);
    RunLoop::main().advance(UINavigationController::transitionDuration);
    EXPECT_TRUE(done);
}

TEST_F(ViewControllerLifecycle, PoppedAndDismissedScreensAreFreed) {
    auto nav = std::make_shared<UINavigationController>(screen("A"));
    show(nav);
    // Weak pointers watch the screens without keeping them alive. The inner scope drops the test's
    // own shared pointers, so afterwards only the controllers can be holding the screens.
    std::weak_ptr<Screen> pushed, presented;
    {
        auto b = screen("B");
        pushed = b;
        nav->pushViewController(b, true);
        auto c = screen("C");
        presented = c;
        nav->present(c, true);
        CATransaction::flush();
    }
    // The screen is still on the stack, which shows that the navigation controller keeps it alive
    // and that the later pop is what frees it.
    EXPECT_FALSE(pushed.expired());
    nav->dismiss(true);
    EXPECT_TRUE(presented.expired());
    nav->popViewController(true);
    CATransaction::flush();
    EXPECT_TRUE(pushed.expired());
}

TEST_F(ViewControllerLifecycle, PresentingTwiceIsDroppedWithoutCompletion) {
    auto a = screen("A");
    show(a);
    a->present(screen("B"), false);
    bool completed = false;
    a->present(screen("C"), false, [&] { completed = true; });
    // A caller cannot count on the completion when a screen is already presented: the second
    // request is dropped and its block has not run.
    EXPECT_FALSE(completed);
    auto* presented = dynamic_cast<Screen*>(a->presentedViewController().get());
    ASSERT_NE(presented, nullptr);
    EXPECT_EQ(a->presentedViewController()->presentingViewController(), a.get());
}

TEST_F(ViewControllerLifecycle, FullScreenPresentationTakesThePresenterOffScreenUntilDismissed) {
    auto a = screen("A");
    show(a);
    auto b = screen("B");
    b->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    a->present(b, false);
    // A null window means that the presenter's view was taken out of the hierarchy, not merely
    // covered.
    EXPECT_EQ(a->view()->window(), nullptr);
    // The dismissal is asked of the presenter here, whereas the "dismiss full screen" case above
    // asks the presented screen itself.
    a->dismiss(false);
    EXPECT_EQ(a->view()->window(), window.get());
    EXPECT_EQ(a->presentedViewController(), nullptr);
}

// The fixture is its own tab bar delegate, so a test can set the answer in `allow` and read the
// calls from members. A test that wants these calls has to pass `this` to setDelegate.
class TabSwitching : public ViewControllerLifecycle, public UITabBarControllerDelegate {
protected:
    bool shouldSelect(UITabBarController&, UIViewController& controller) override {
        asked.push_back(&controller);
        return allow;
    }
    void didSelect(UITabBarController&, UIViewController&) override { ++selections; }

    // One tab whose stack holds a first screen and, pushed over it, a feed that asks to hide the
    // bar (as the short-video feed does).
    void showFeedInATab(bool animated) {
        feedNav = std::make_shared<UINavigationController>(screen("A"));
        feedTabs = std::make_shared<UITabBarController>();
        feedTabs->setViewControllers({feedNav});
        show(feedTabs);
        auto feed = screen("Feed");
        // Set before the push, so that the request is already in place when the stack changes.
        feed->setHidesBottomBarWhenPushed(true);
        feedNav->pushViewController(feed, animated);
    }

    std::vector<UIViewController*> asked;
    bool allow = true;
    int selections = 0;
    std::shared_ptr<UINavigationController> feedNav;
    std::shared_ptr<UITabBarController> feedTabs;
};

TEST_F(TabSwitching, SwitchingTabsDisappearsTheOldAndAppearsTheNew) {
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({screen("A"), screen("B")});
    show(tabs);
    log.clear();
    tabs->setSelectedIndex(1);
    EXPECT_EQ(log, (Log{"B.loadView", "B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear",
                        "A.viewDidDisappear", "B.viewDidAppear"}));
    EXPECT_EQ(selections, 0); // selection from code does not ask the delegate
}

TEST_F(TabSwitching, APersonsTapAsksTheDelegateWhichMayRefuse) {
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({screen("A"), screen("B")});
    tabs->setDelegate(this);
    show(tabs);
    allow = false;
    // The refused tap asks about the tab it aims at, B, and leaves the selection at 0.
    tabs->userSelect(1);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], tabs->viewControllers()[1].get());
    allow = true;
    // Goes through the bar's own button this time, and with consent the selection moves.
    tabs->tabBar().button(1)->sendActions(touchUpInside);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    // The count is 1 because the refused tap never reached didSelect.
    EXPECT_EQ(selections, 1);
    // With two tabs the highest valid index is 1, so 7 is out of range and the selection stays as
    // it was.
    tabs->setSelectedIndex(7);
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

// A screen laid over the whole tab bar as a child (a prompt) is not a tab: the tabs, the bar's
// items and the selection stay as they were, and setting the tabs again keeps the overlay.
TEST_F(TabSwitching, AnOverlayChildIsNotATab) {
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({screen("A"), screen("B")});
    show(tabs);
    auto overlay = screen("Prompt");
    tabs->addChild(overlay);
    tabs->view()->addSubview(overlay->view());
    overlay->didMove(tabs.get());
    tabs->setSelectedIndex(1);
    EXPECT_EQ(tabs->viewControllers().size(), 2u);
    EXPECT_EQ(tabs->tabBar().items().size(), 2u);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    tabs->setViewControllers({screen("C")});
    EXPECT_EQ(tabs->viewControllers().size(), 1u);
    EXPECT_EQ(overlay->parent(), tabs.get());
    // The two children are the new tab C and the overlay; A and B went when the tabs were
    // replaced.
    EXPECT_EQ(tabs->children().size(), 2u);
}

// A screen that hides the tab bar while it is shown, and shows it again when it is popped.
class BarlessScreen : public UIViewController {
public:
    void viewWillAppear(bool) override {
        // There may be no tab bar controller above this screen, hence the null check.
        if (auto* tabs = tabBarController())
            tabs->tabBar().setHidden(true);
    }
    void viewWillDisappear(bool) override {
        // isMovingFromParent is true when the screen is popped but not when another screen is
        // pushed over it. Without this test, covering the screen would bring the bar back.
        if (auto* tabs = tabBarController(); tabs && isMovingFromParent())
            tabs->tabBar().setHidden(false);
    }
};

TEST_F(TabSwitching, AScreenThatHidesTheBarAsItAppearsKeepsItHidden) {
    auto nav = std::make_shared<UINavigationController>(screen("A"));
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({nav});
    show(tabs);
    auto barless = std::make_shared<BarlessScreen>();
    nav->pushViewController(barless, true);
    EXPECT_TRUE(tabs->tabBar().isHidden());
    nav->pushViewController(std::make_shared<BarlessScreen>(), true);
    EXPECT_TRUE(tabs->tabBar().isHidden()) << "the next such screen over it";
    // The leaving screen shows the bar in its viewWillDisappear, then the first one hides it in
    // its viewWillAppear. The result depends on those two callbacks running in that order.
    nav->popViewController(true);
    EXPECT_TRUE(tabs->tabBar().isHidden()) << "back on the first, which hides it again";
    // The screen underneath is now A, which does not touch the bar, so the showing done by the
    // popped screen stands.
    nav->popViewController(true);
    EXPECT_FALSE(tabs->tabBar().isHidden());
}

TEST_F(TabSwitching, TheBarHidesUnderAPushedScreenThatAsksForIt) {
    auto nav = std::make_shared<UINavigationController>(screen("A"));
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({nav});
    show(tabs);
    EXPECT_FALSE(tabs->tabBar().isHidden());
    auto b = screen("B");
    b->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(b, true);
    EXPECT_TRUE(tabs->tabBar().isHidden());
    // C does not ask for a hidden bar, but B is still below it in the stack and its request keeps
    // counting.
    nav->pushViewController(screen("C"), true);
    EXPECT_TRUE(tabs->tabBar().isHidden());
    nav->popToRootViewController(true);
    EXPECT_FALSE(tabs->tabBar().isHidden());
}

// A screen above one that asks to hide the bar shows the bar as it is popped (as the sign-up form
// does over the short-video feed): back on the screen that asks, the bar stays hidden.
TEST_F(TabSwitching, TheBarStaysHiddenUnderAScreenThatAsksForItWhenTheScreenAboveShowsItAsItGoes) {
    showFeedInATab(true);
    feedNav->pushViewController(std::make_shared<BarlessScreen>(), true);
    EXPECT_TRUE(feedTabs->tabBar().isHidden());
    // As it is popped, the upper screen calls setHidden(false). The feed's own callbacks only
    // write to the log, so it is the feed's hidesBottomBarWhenPushed request that keeps the bar
    // hidden.
    feedNav->popViewController(true);
    EXPECT_TRUE(feedTabs->tabBar().isHidden());
    feedNav->popViewController(true);
    EXPECT_FALSE(feedTabs->tabBar().isHidden());
}

// Code that shows the bar outright (a page's shared back button shows its section's bar as the
// page closes) while the selected stack holds a screen that asks to hide it: the bar stays hidden,
// and shows again once that screen is popped.
TEST_F(TabSwitching, TheBarStaysHiddenUnderAScreenThatAsksForItWhenCodeShowsIt) {
    showFeedInATab(false);
    ASSERT_TRUE(feedTabs->tabBar().isHidden());
    // The call is overruled while the feed is on the stack, so code that shows the bar cannot
    // assume that it is visible afterwards.
    feedTabs->tabBar().setHidden(false);
    EXPECT_TRUE(feedTabs->tabBar().isHidden());
    feedNav->popViewController(false);
    EXPECT_FALSE(feedTabs->tabBar().isHidden());
    feedTabs->tabBar().setHidden(true);
    feedTabs->tabBar().setHidden(false);
    EXPECT_FALSE(feedTabs->tabBar().isHidden()) << "with no such screen the code's choice stands";
}

// A screen that keeps a view above the room the tab bar leaves it (its safe area's bottom), laid
// out as its view lays out.
class BottomRowScreen : public UIViewController {
public:
    void viewDidLoad() override {
        row = std::make_shared<UIView>();
        view()->addSubview(row);
    }
    void viewDidLayoutSubviews() override {
        const CGRect b = view()->bounds();
        const CGFloat bottom = view()->safeAreaInsets().bottom;
        // With a view 800 high and a bottom inset of 83, the row starts at 800 - 83 - 40 = 677 and
        // ends at 717, exactly where the inset begins.
        row->setFrame({0, b.height() - bottom - 40, b.width(), 40});
    }
    std::shared_ptr<UIView> row;
};

// A screen inside a tab that hides the bar itself (a player turned to full screen) and later
// shows it again (as it appears): its views follow the bar each time, also a screen inside a
// navigation controller, so that nothing is left under the bar.
TEST_F(TabSwitching, AScreenInsideATabLaysOutAgainWhenTheBarIsShownOrHiddenDirectly) {
    auto inside = std::make_shared<BottomRowScreen>();
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({std::make_shared<UINavigationController>(inside)});
    show(tabs);
    // Flushing carries out the pending layout, so the frames read next are current. The same holds
    // after each change to the bar below.
    CATransaction::flush();
    // Converting to a null view gives window coordinates. They can be compared with the bar's
    // frame because the tab controller's view fills the window from its top.
    auto rowBottom = [&] { return inside->row->convert(inside->row->bounds(), nullptr).maxY(); };
    const CGFloat barTop = tabs->tabBar().frame().minY();
    EXPECT_DOUBLE_EQ(rowBottom(), barTop);
    tabs->tabBar().setHidden(true);
    CATransaction::flush();
    // With the bar gone, only the screen's own safe area is left below the row. An inset left over
    // from the bar would keep the row too high.
    EXPECT_DOUBLE_EQ(rowBottom(), tabs->view()->bounds().height() - UIScreen::main().safeAreaInsets().bottom);
    tabs->tabBar().setHidden(false);
    CATransaction::flush();
    EXPECT_DOUBLE_EQ(rowBottom(), barTop);
}

} // namespace
