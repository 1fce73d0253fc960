/*
 * Checks the free functions that decorate, animate and lay out views and layers, and those that
 * sort a screen by its size. Several of them work out a value once from the geometry of the
 * moment, so their tests resize the view afterwards to show what does not follow. The fade tests
 * switch to the run loop's clock and break the animation off in the middle. The status bar and
 * screen tests depend on shared state instead: the key window and the main screen's configuration.
 */
#include "Extension/Extension+UIView.hpp"
#include "Extension/ScreenSizeUtil.hpp"
#include "KitFixture.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CAShapeLayer.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvo;

namespace {

class ViewExtensions : public KitFixture {};

TEST_F(ViewExtensions, CornerRadiusClipsOnlyWhenPositive) {
    UIView view({0, 0, 100, 50});
    setCornerRadiusV(view, 8);
    EXPECT_EQ(cornerRadiusV(view), 8);
    EXPECT_TRUE(view.layer()->masksToBounds());
    // Going back to 0 also turns the clipping off again, so content may once more draw outside the
    // bounds.
    setCornerRadiusV(view, 0);
    EXPECT_FALSE(view.layer()->masksToBounds());
    EXPECT_EQ(borderColorV(view), std::nullopt);
    setBorderColorV(view, UIColor::red());
    setBorderWidthV(view, 2);
    EXPECT_EQ(borderColorV(view), UIColor::red());
    EXPECT_EQ(borderWidthV(view), 2);
}

TEST_F(ViewExtensions, RoundCornersMasksTheCurrentBoundsOnly) {
    UIView view({0, 0, 80, 20});
    roundCorners(view, topLeft | bottomRight, 8);
    auto mask = std::dynamic_pointer_cast<CAShapeLayer>(view.layer()->mask());
    ASSERT_TRUE(mask && mask->path);
    EXPECT_EQ(*mask->path, UIBezierPath::roundedRect({0, 0, 80, 20}, topLeft | bottomRight, {8, 8}));
    // The mask is a snapshot. After the view grows to 120 its path still ends at 80 and cuts off
    // the rest, so roundCorners has to be called again after a resize.
    view.setFrame({0, 0, 120, 20});
    EXPECT_EQ(mask->path->bounds(), (CGRect{0, 0, 80, 20}));
}

TEST_F(ViewExtensions, SetBorderEndsUpClipping) {
    UIView view({0, 0, 40, 40});
    setBorder(view, UIColor::rgb255(143, 143, 143), 1, 5);
    EXPECT_EQ(view.layer()->borderColor(), UIColor::rgb255(143, 143, 143));
    EXPECT_EQ(view.layer()->borderWidth(), 1);
    EXPECT_EQ(view.layer()->cornerRadius(), 5);
    EXPECT_TRUE(view.clipsToBounds());
}

TEST_F(ViewExtensions, CircleFrameTakesTheRadiusOnceFromTheWidth) {
    UIView square({0, 0, 48, 48});
    makeCircleWithWhiteBorder(square);
    // The radius is half the width: 48 / 2 = 24.
    EXPECT_EQ(cornerRadiusV(square), 24);
    EXPECT_TRUE(square.clipsToBounds());
    EXPECT_EQ(borderWidthV(square), 1);
    EXPECT_EQ(borderColorV(square), UIColor::white());
    UIView wide({0, 0, 60, 20}); // not square: rounded ends, not a circle
    makeCircleWithWhiteBorder(wide);
    // Again half the width, 60 / 2 = 30, although the view is just 20 high.
    EXPECT_EQ(cornerRadiusV(wide), 30);
    wide.setFrame({0, 0, 100, 20});
    // Half the new width would be 50; the radius stays at 30 until the function is called again.
    EXPECT_EQ(cornerRadiusV(wide), 30);
}

TEST_F(ViewExtensions, FadeOutAlwaysReportsTrueAndHides) {
    // On this clock the fade is still under way when the call returns, which gives the test time
    // to interrupt it.
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    auto view = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
    // Starts hidden so that the check after the call can tell that fadeOut unhides the view first.
    view->setHidden(true);
    std::vector<bool> reports;
    fadeOut(*view, 0.2, 0, [&](bool finished) { reports.push_back(finished); });
    EXPECT_FALSE(view->isHidden()) << "unhidden while it fades";
    // Cuts the fade short. The same interruption makes fadeIn report false, so the true expected
    // below does not depend on how the animation ended.
    view->layer()->removeAllAnimations();
    RunLoop::main().advance(1);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(view->alpha(), 0);
}

TEST_F(ViewExtensions, FadeInUnhidesAndPassesTheRealFinishedFlag) {
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    auto view = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
    view->setHidden(true);
    std::vector<bool> reports;
    fadeIn(*view, 0.2, 0, [&](bool finished) { reports.push_back(finished); });
    EXPECT_FALSE(view->isHidden());
    // The alpha has its final value as soon as the call returns; only what is seen on screen
    // fades.
    EXPECT_EQ(view->alpha(), 1);
    view->layer()->removeAllAnimations();
    RunLoop::main().advance(1);
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(ViewExtensions, ShowLoadingKeepsOneIndicatorFramedToTheBounds) {
    auto view = std::make_shared<UIView>(CGRect{0, 0, 100, 60});
    showLoading(*view, true);
    view->setFrame({0, 0, 200, 80});
    // The second call finds the indicator of the first, and gives it the new bounds instead of
    // adding another.
    showLoading(*view, true);
    int indicators = 0;
    for (const auto& subview : view->subviews())
        if (auto* indicator = dynamic_cast<UIActivityIndicatorView*>(subview.get())) {
            ++indicators;
            EXPECT_EQ(indicator->tag(), loadingOverlayTag);
            EXPECT_EQ(indicator->frame(), (CGRect{0, 0, 200, 80}));
            EXPECT_TRUE(indicator->isAnimating());
            EXPECT_EQ(indicator->color(), UIColor::red());
        }
    EXPECT_EQ(indicators, 1);
    // Interaction follows the loading flag: on while the indicator shows, off after
    // showLoading(false). A view that must react to touches once it has loaded needs it switched
    // back on.
    EXPECT_TRUE(view->isUserInteractionEnabled());
    showLoading(*view, false);
    EXPECT_TRUE(view->subviews().empty());
    EXPECT_FALSE(view->isUserInteractionEnabled()) << "touches pass through once loaded";
}

TEST_F(ViewExtensions, DropShadowPathFollowsTheSpread) {
    CALayer layer;
    layer.setBounds({0, 0, 100, 50});
    dropShadow(layer, UIColor::black(), 0.6f, 0, 0, 10, 0);
    // With a spread of 0 no path is set, and the layer's own shape casts the shadow. The radius is
    // half the blur: 10 / 2 = 5.
    EXPECT_EQ(layer.shadowPath(), std::nullopt);
    EXPECT_EQ(layer.shadowRadius(), 5);
    EXPECT_FLOAT_EQ(layer.shadowOpacity(), 0.6f);
    dropShadow(layer, UIColor::black(), 1, 1, 1, 10, 4);
    ASSERT_TRUE(layer.shadowPath());
    // A spread of 4 pushes each edge out by 4, so 100 by 50 becomes 108 by 58 starting at (-4,
    // -4).
    EXPECT_EQ(layer.shadowPath()->bounds(), (CGRect{-4, -4, 108, 58}));
    EXPECT_EQ(layer.shadowOffset(), (CGSize{1, 1}));
}

TEST_F(ViewExtensions, SetAnchorPointKeepsTheViewInPlace) {
    UIView view({10, 20, 100, 50});
    CGPoint position = view.layer()->position();
    setAnchorPoint(view, {0.5, 0.5});
    // The anchor is already in the middle, so nothing may move.
    EXPECT_EQ(view.layer()->position(), position);
    setAnchorPoint(view, {0, 0.5});
    EXPECT_EQ(view.layer()->anchorPoint(), (CGPoint{0, 0.5}));
    // Moving the anchor alone would shift the view by half its width. The position has to move
    // along with it, from x 60 to x 10, to leave the frame where it was.
    EXPECT_EQ(view.frame(), (CGRect{10, 20, 100, 50}));
}

TEST_F(ViewExtensions, ContentSizeReachesFromTheOriginToTheSubviews) {
    UIScrollView scroll({0, 0, 50, 50});
    fitContentSizeToSubviews(scroll);
    EXPECT_EQ(scroll.contentSize(), (CGSize{0, 0}));
    scroll.addSubview(std::make_shared<UIView>(CGRect{10, 20, 100, 50}));
    fitContentSizeToSubviews(scroll);
    // Measured from the scroll view's origin, not from the subview's: 10 + 100 by 20 + 50. The
    // empty space before the subview counts.
    EXPECT_EQ(scroll.contentSize(), (CGSize{110, 70}));
}

TEST_F(ViewExtensions, PinningWithoutSuperviewOnlyStopsAutoresizing) {
    UIView view({0, 0, 10, 10});
    // The autoresizing flag is changed even though there is nothing to pin to, so the view is left
    // without constraints and has to be pinned again once it has a superview.
    pinToSuperviewSafeArea(view);
    EXPECT_FALSE(view.translatesAutoresizingMaskIntoConstraints());
    EXPECT_TRUE(view.constraints().empty());
}

TEST_F(ViewExtensions, StatusBarViewIsMadeOncePerKeyWindow) {
    // Asked before show(), while there is no key window yet.
    EXPECT_EQ(statusBarView(UIApplication::shared()), nullptr) << "no key window";
    show(std::make_shared<UIViewController>());
    UIView* first = statusBarView(UIApplication::shared());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag(), statusBarViewTag);
    EXPECT_EQ(first->frame(), (CGRect{0, 0, 390, UIScreen::main().safeAreaInsets().top}));
    // The same pointer comes back, so the view is found again instead of being stacked on the
    // first.
    EXPECT_EQ(statusBarView(UIApplication::shared()), first);
    window->setWindowScene(nullptr);
    // With the first view gone the function would have to make a new one, and without a scene it
    // returns null instead.
    first->removeFromSuperview();
    EXPECT_EQ(statusBarView(UIApplication::shared()), nullptr) << "a window without a scene";
}

struct ScreenCase {
    CGSize points;
    double scale;
    ScreenType type;
};

TEST_F(ViewExtensions, ScreenTypeFollowsTheNativeHeight) {
    // The type depends on height times scale. 896 points give 1792 at scale 2 and 2688 at scale 3,
    // two different types, while 736 and 640 points at scale 3 give 2208 and 1920 and share one.
    // 844 * 3 = 2532 matches nothing listed and gives other.
    const ScreenCase cases[] = {
        {{320, 480}, 2, ScreenType::native960},  {{320, 568}, 2, ScreenType::native1136},
        {{375, 667}, 2, ScreenType::native1334}, {{414, 736}, 3, ScreenType::nativePlus},
        {{414, 640}, 3, ScreenType::nativePlus}, {{375, 812}, 3, ScreenType::native2436},
        {{414, 896}, 2, ScreenType::native1792}, {{414, 896}, 3, ScreenType::native2688},
        {{390, 844}, 3, ScreenType::other},
    };
    for (const auto& c : cases) {
        // Changes the shared main screen, which is where the device's screen type is read from.
        UIScreen::main().configure(c.points, c.scale, {});
        EXPECT_EQ(screenType(UIDevice::current()), c.type) << c.points.height * c.scale;
    }
}

TEST_F(ViewExtensions, WidthClassesFallBackTo375) {
    const std::pair<CGFloat, ScreenWidthClass> cases[] = {
        {320, ScreenWidthClass::width320}, {375, ScreenWidthClass::width375},
        {414, ScreenWidthClass::width414}, {428, ScreenWidthClass::width428},
        {390, ScreenWidthClass::width375},
    };
    for (const auto& [width, expected] : cases)
        EXPECT_EQ(ScreenSizeUtil::widthClass(width), expected) << width;
    // The overload without an argument must agree with passing the current screen width, whatever
    // that is when the test runs.
    EXPECT_EQ(ScreenSizeUtil::widthClass(), ScreenSizeUtil::widthClass(ScreenSizeUtil::screenWidth()));
}

} // namespace
