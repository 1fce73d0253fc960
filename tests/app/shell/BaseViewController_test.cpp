/*
 * Checks the alert banner and the pull-to-refresh control that BaseViewController gives its
 * screens. Banner tests put the screen in a window, alone or inside a navigation controller, show
 * a message and then move the virtual clock to see the banner slide out. Frames are compared with
 * values worked out from the screen size and top inset set in SetUp.
 */
#include "ShellFixture.hpp"

#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using platform::CGRect;

// Counts refreshes in place of loading data, which makes the call from the refresh trigger
// visible.
class CountingScreen : public BaseViewController {
public:
    void refreshData() override { ++refreshes; }
    int refreshes = 0;
};

class BaseViewControllerTest : public test::ShellFixture {
protected:
    void SetUp() override {
        test::ShellFixture::SetUp();
        // The top inset of 44 is the status bar height the banner tests rely on; the width of 375
        // is the banner's width.
        platform::UIScreen::main().configure({375, 812}, 3, {44, 0, 34, 0});
        screen = std::make_shared<CountingScreen>();
    }
    // Needs the screen to be inside a navigation controller already, so call it after show().
    double navigationBarHeight() {
        return screen->navigationController()->navigationBar().frame().size.height;
    }
    std::shared_ptr<CountingScreen> screen;
};

TEST_F(BaseViewControllerTest, AlertBannerCoversStatusAndNavigationBarThenSlidesOut) {
    show(std::make_shared<platform::UINavigationController>(screen));
    double h = 44;
    double n = navigationBarHeight();
    ASSERT_GT(n, 0);
    screen->showAlertBanner("No connection");

    auto& banner = *screen->alertView();
    auto& label = *screen->alertLabel();
    EXPECT_EQ(banner.superview(), window.get());
    EXPECT_EQ(banner.backgroundColor(), platform::UIColor::red());
    EXPECT_EQ(banner.frame(), (CGRect{0, 0, 375, h + n}));
    EXPECT_EQ(label.text(), "No connection");
    EXPECT_EQ(label.textColor(), platform::UIColor::white());
    // The label is inset by a fifth of the banner's height on both sides. With a bar of 44 the
    // banner is 88 high, the label starts at 17.6 and is 339.8 wide.
    EXPECT_DOUBLE_EQ(label.frame().origin.x, 0.2 * (h + n));
    EXPECT_DOUBLE_EQ(label.frame().origin.y, h);
    EXPECT_DOUBLE_EQ(label.frame().size.width, 375 - 0.4 * (h + n));
    EXPECT_DOUBLE_EQ(label.frame().size.height, n);

    // The banner is still in place at 1.9 seconds and has gone by 2.1. It is moved up by its own
    // height and stays in the window.
    platform::RunLoop::main().advance(1.9);
    EXPECT_EQ(banner.frame().origin.y, 0);
    platform::RunLoop::main().advance(0.2);
    EXPECT_EQ(banner.frame(), (CGRect{0, -(h + n), 375, h + n}));
    EXPECT_EQ(banner.superview(), window.get());
}

TEST_F(BaseViewControllerTest, WithoutNavigationTheBannerIsAsHighAsTheStatusBar) {
    show(screen);
    screen->showAlertBanner("Saved");
    EXPECT_EQ(screen->alertView()->frame(), (CGRect{0, 0, 375, 44}));
    EXPECT_EQ(screen->alertLabel()->frame().size.height, 0);
}

// The second message, shown at 1 second, does not restart the wait. The first slide-out has moved
// the shared banner away by 2.01 seconds, about one second after the second message appeared.
TEST_F(BaseViewControllerTest, FirstSlideOutAlsoHidesASecondBannerShownMeanwhile) {
    show(screen);
    screen->showAlertBanner("first");
    platform::RunLoop::main().advance(1);
    screen->showAlertBanner("second");
    EXPECT_EQ(screen->alertView()->frame().origin.y, 0);
    platform::RunLoop::main().advance(1.01);
    EXPECT_EQ(screen->alertView()->frame().origin.y, -44);
    EXPECT_EQ(screen->alertLabel()->text(), "second");
}

TEST_F(BaseViewControllerTest, TriggerRefreshEndsRefreshingThenRefreshes) {
    screen->refreshControl()->beginRefreshing();
    screen->triggerRefreshControl();
    EXPECT_FALSE(screen->refreshControl()->isRefreshing());
    EXPECT_EQ(screen->refreshes, 1);
    // Repeated calls must give the same control, or the refreshing state set through one call
    // would be lost to the next.
    EXPECT_EQ(screen->refreshControl(), screen->refreshControl());

    // A screen that does not override refreshData can still be triggered, and its spinner ends
    // too.
    auto plain = std::make_shared<BaseViewController>();
    plain->refreshControl()->beginRefreshing();
    plain->triggerRefreshControl();
    EXPECT_FALSE(plain->refreshControl()->isRefreshing());
}

} // namespace
} // namespace orvo
