/*
 * Drives a draggable modal screen with simulated pans and checks when it is dismissed. Each test
 * presents the screen over a root controller, feeds gesture states to its recogniser, and then
 * looks at the view's position and at a count of dismissals. The recogniser belongs to the
 * subclass, while the decision on release is made in the base class, which calls back through the
 * virtual dismissView.
 */
#include "Classes/CustomView/PannableViewController.hpp"
#include "KitFixture.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvo;

namespace {

// A browser-like screen that feeds its own pan to the base.
class DraggableScreen : public PannableViewController {
public:
    void viewDidLoad() override {
        PannableViewController::viewDidLoad();
        pan = std::make_shared<UIPanGestureRecognizer>();
        // The base class's handler is registered with this object as target, so the gesture runs
        // the base logic while dismissView still resolves to the override below.
        pan->addTarget<PannableViewController>(this, &PannableViewController::panGestureAction);
        view()->addGestureRecognizer(pan);
    }
    void dismissView() override {
        // Counted before the base call, so the tally shows that a dismissal was asked for,
        // whatever the base then does.
        ++dismissals;
        PannableViewController::dismissView();
    }
    // Null until the view has loaded. Presenting the screen loads it, so tests can use the
    // recogniser once presentScreen returns.
    std::shared_ptr<UIPanGestureRecognizer> pan;
    int dismissals = 0;
};

class Pannable : public KitFixture {
protected:
    std::shared_ptr<DraggableScreen> presentScreen() {
        auto root = std::make_shared<UIViewController>();
        show(root);
        auto screen = std::make_shared<DraggableScreen>();
        screen->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
        root->present(screen, false);
        // Commits the pending layout, so that the view has its final frame before a test reads its
        // centre or starts a drag.
        CATransaction::flush();
        return screen;
    }
};

struct ReleaseCase {
    const char* name;
    CGFloat translation;
    CGFloat velocity;
    bool dismisses;
};

TEST_F(Pannable, ReleaseDecidesByVelocityThenDistance) {
    // A fifth of the screen's height: on a screen 844 high, 168.8.
    const CGFloat threshold = UIScreen::main().bounds().height() * 0.2;
    // The flick speed counts from 500 on, so 499 falls back to distance, and 20 is too short.
    // Distance must exceed the threshold: exactly 20 percent springs back and half a point more
    // dismisses. An upward velocity keeps the screen even after 600 points.
    const ReleaseCase cases[] = {
        {"quick flick after a short drag", 20, 500, true},
        {"just below the flick speed", 20, 499, false},
        {"upward flick after a long drag", 600, -300, false},
        {"slow release at exactly 20 percent", threshold, 0, false},
        {"slow release just beyond", threshold + 0.5, 0, true},
        {"slow release after dragging up", -120, 10, false},
    };
    for (const auto& c : cases) {
        auto screen = presentScreen();
        CGPoint rest = screen->view()->center();
        screen->pan->simulate(UIGestureRecognizer::State::began, {0, 0});
        screen->pan->simulate(UIGestureRecognizer::State::changed, {0, c.translation});
        EXPECT_NEAR(screen->view()->frame().origin.y, c.translation, 1e-9)
            << c.name << ": follows the finger";
        screen->pan->simulate(UIGestureRecognizer::State::ended, {0, c.translation}, {0, c.velocity});
        EXPECT_EQ(screen->dismissals, c.dismisses ? 1 : 0) << c.name;
        if (!c.dismisses) {
            EXPECT_EQ(screen->view()->center(), rest) << c.name << ": springs back";
        }
        window->rootViewController()->dismiss(false);
        // Dropping the window gives each case a new one, so no presentation carries over into the
        // next.
        window.reset();
    }
}

TEST_F(Pannable, InterruptedSlideDoesNotDismiss) {
    auto screen = presentScreen();
    // With the default mode the slide would not be left running. Here it stays in flight, so
    // removing the layer's animations interrupts it before its end.
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    screen->pan->simulate(UIGestureRecognizer::State::began, {0, 0});
    screen->pan->simulate(UIGestureRecognizer::State::ended, {0, 300}, {0, 800});
    // The frame already holds the slide's end value while the animation is still under way, so
    // position alone does not show that the slide has finished.
    EXPECT_EQ(screen->view()->frame().origin.y, screen->view()->frame().height()) << "slides to the bottom";
    screen->view()->layer()->removeAllAnimations();
    RunLoop::main().advance(1);
    EXPECT_EQ(screen->dismissals, 0);
    EXPECT_EQ(window->rootViewController()->presentedViewController(), screen);
}

TEST_F(Pannable, LayoutPutsTheViewBackAtTheScreensBounds) {
    auto screen = presentScreen();
    // The drag has moved the view by 100 when layout is requested, so the frame check would fail
    // if layout left the view where it was.
    screen->pan->simulate(UIGestureRecognizer::State::changed, {0, 100});
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->view()->frame(), UIScreen::main().bounds());
    EXPECT_EQ(screen->originalPosition, screen->view()->center());
}

} // namespace
