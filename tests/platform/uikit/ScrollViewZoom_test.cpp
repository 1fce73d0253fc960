// Zooming a scroll view: a pinch scales the delegate's view for zooming within the scales, and
// does nothing without such a view or with the pinch recogniser switched off.
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Names the view to zoom and notes each beginning. It can also switch the pinch recogniser off
// from inside the callback, which is the moment between a pinch being accepted and its scale being
// applied.
struct ZoomingDelegate : UIScrollViewDelegate {
    UIView* zoomed = nullptr;
    bool disableOnBegin = false;
    std::vector<UIView*> began;

    UIView* viewForZoomingInScrollView(UIScrollView&) override { return zoomed; }
    void scrollViewWillBeginZooming(UIScrollView& scrollView, UIView* view) override {
        began.push_back(view);
        if (disableOnBegin)
            scrollView.pinchGestureRecognizer().setEnabled(false);
    }
};

TEST(ScrollViewZoom, APinchScalesTheViewForZoomingWithinTheScales) {
    struct Case {
        const char* name;
        bool givesView;
        bool enabled;
        bool disableOnBegin;
        CGFloat pinch;
        CGFloat zoom;
        std::size_t beginnings;
    };
    // Each pinch starts from a scale of 1, so the factor is also the scale asked for: 10 is cut to
    // the maximum of 4 and 0.1 is raised to the minimum of 0.5. In the last case the zoom begins
    // but the scale stays at 1, so the scroll view has to heed the recogniser again after telling
    // the delegate.
    const Case cases[] = {
        {"zooms in", true, true, false, 2, 2, 1},
        {"stops at the maximum", true, true, false, 10, 4, 1},
        {"stops at the minimum", true, true, false, 0.1, 0.5, 1},
        {"no view for zooming", false, true, false, 2, 1, 0},
        {"recogniser switched off", true, false, false, 2, 1, 0},
        {"switched off as the zoom begins", true, true, true, 2, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIScrollView scroll(CGRect{0, 0, 300, 300});
        auto content = std::make_shared<UIView>(CGRect{0, 0, 300, 300});
        scroll.addSubview(content);
        scroll.setMinimumZoomScale(0.5);
        scroll.setMaximumZoomScale(4);
        ZoomingDelegate delegate;
        delegate.zoomed = c.givesView ? content.get() : nullptr;
        delegate.disableOnBegin = c.disableOnBegin;
        scroll.setDelegate(&delegate);
        scroll.pinchGestureRecognizer().setEnabled(c.enabled);

        scroll.pinch(c.pinch);
        EXPECT_DOUBLE_EQ(scroll.zoomScale(), c.zoom);
        // The scale is carried by the zoomed view's own transform, so this must agree with
        // zoomScale in every case, also where nothing zooms.
        EXPECT_DOUBLE_EQ(content->transform().a, c.zoom);
        EXPECT_EQ(delegate.began.size(), c.beginnings);
        if (!delegate.began.empty()) {
            EXPECT_EQ(delegate.began.front(), content.get());
        }
        // One call to pinch is a whole gesture, so the zooming is over when it returns.
        EXPECT_FALSE(scroll.isZooming());
    }
}

TEST(ScrollViewZoom, ZoomsFromWhereTheLastPinchLeftIt) {
    UIScrollView scroll(CGRect{0, 0, 300, 300});
    auto content = std::make_shared<UIView>(CGRect{0, 0, 300, 300});
    scroll.addSubview(content);
    scroll.setMaximumZoomScale(5);
    ZoomingDelegate delegate;
    delegate.zoomed = content.get();
    scroll.setDelegate(&delegate);
    scroll.pinch(2);
    // The factor multiplies the scale already reached: 1 * 2 * 1.5 = 3, which is below the maximum
    // of 5.
    scroll.pinch(1.5);
    EXPECT_DOUBLE_EQ(scroll.zoomScale(), 3);
    // A scale set by code goes to the same transform as a pinch.
    scroll.setZoomScale(1);
    EXPECT_DOUBLE_EQ(content->transform().a, 1);
}

TEST(ScrollViewZoom, APlainScrollViewDoesNotZoom) {
    UIScrollView scroll(CGRect{0, 0, 300, 300});
    // The maximum is raised so that the limit cannot be what holds the scale at 1; the lack of a
    // delegate naming a view is.
    scroll.setMaximumZoomScale(5);
    scroll.pinch(2);
    scroll.setZoomScale(3);
    EXPECT_DOUBLE_EQ(scroll.zoomScale(), 1);
}

// Gives these tests the window of the fixture under a suite name of their own.
class DoubleTap : public support::UIKitFixture {};

// Only a recogniser that needs two taps of one finger takes a double tap; a single tap leaves it.
TEST_F(DoubleTap, ReachesTheTwoTapRecogniserUnderThePoint) {
    auto screen = std::make_shared<UIViewController>();
    show(screen);
    auto target = std::make_shared<UIView>(CGRect{20, 100, 200, 200});
    screen->view()->addSubview(target);
    window->layoutIfNeeded();
    std::vector<std::string> fired;
    // The name is captured by value because the parameter is gone when the action runs. The
    // recogniser is returned so that the test can remove it later.
    auto addTap = [&](int taps, int touches, std::string name) {
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->numberOfTapsRequired = taps;
        tap->numberOfTouchesRequired = touches;
        tap->addAction([&fired, name](UIGestureRecognizer&) { fired.push_back(name); });
        target->addGestureRecognizer(tap);
        return tap;
    };
    addTap(1, 1, "single");
    addTap(2, 2, "two fingers");
    auto doubleTap = addTap(2, 1, "double");

    EXPECT_EQ(TapSimulator::doubleTap(*target).kind, TapResult::Kind::gesture);
    EXPECT_EQ(fired, (std::vector<std::string>{"double"}));
    TapSimulator::tap(*target);
    EXPECT_EQ(fired, (std::vector<std::string>{"double", "single"}));
    // The two recognisers left want one tap or two fingers, so a double tap now finds no taker and
    // the list stays at two names.
    target->removeGestureRecognizer(doubleTap.get());
    EXPECT_EQ(TapSimulator::doubleTap(*target).kind, TapResult::Kind::nothing);
    EXPECT_EQ(fired.size(), 2u);
}

} // namespace
