/*
 * Gives screens a refresh control, a hook on the swipe-back gesture and a red banner that drops
 * from the top. `showAlertBanner` places the banner above the window, slides it in and schedules
 * `hideAlertBanner`, which slides it out again. The two share `alertView_`, `alertLabel_` and the
 * `window_` found when showing, and both take their sizes from `bannerHeights`.
 */
#include "ScreenKit/Base/BaseViewController.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIViewAnimation.hpp"

namespace orvo {

using platform::CGRect;

BaseViewController::BaseViewController() : BaseViewController(std::string()) {}

BaseViewController::BaseViewController(std::string nibName)
    : UIViewController(std::move(nibName)), alertView_(std::make_shared<platform::UIView>()),
      alertLabel_(std::make_shared<platform::UILabel>()) {
    alertView_->setBackgroundColor(platform::UIColor::red());
}

// Created at the first call, so a screen that never asks has none; later calls return the same
// control.
const std::shared_ptr<platform::UIRefreshControl>& BaseViewController::refreshControl() {
    if (!refreshControl_) {
        refreshControl_ = std::make_shared<platform::UIRefreshControl>();
    }
    return refreshControl_;
}

void BaseViewController::triggerRefreshControl() {
    // Ended before the reload starts, so the spinner does not wait for the new data.
    refreshControl()->endRefreshing();
    refreshData();
}

void BaseViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Applies just when the screen is already inside a navigation controller as its view loads;
    // otherwise the gesture keeps its delegate.
    if (auto* navigation = navigationController()) {
        if (auto* gesture = navigation->interactivePopGestureRecognizer()) {
            gesture->setDelegate(this);
        }
    }
}

bool BaseViewController::gestureRecognizerShouldBegin(platform::UIGestureRecognizer& recognizer) {
    (void)recognizer;
    return true;
}

// Returns the top safe-area inset and the navigation bar's height, the latter 0 without a
// navigation controller.
std::pair<double, double> BaseViewController::bannerHeights() {
    double statusBar = platform::UIScreen::main().safeAreaInsets().top;
    double navigationBar = 0;
    if (auto* navigation = navigationController()) {
        navigationBar = navigation->navigationBar().frame().size.height;
    }
    return {statusBar, navigationBar};
}

void BaseViewController::showAlertBanner(const std::string& message) {
    const auto heights = bannerHeights();
    const double h = heights.first;
    const double n = heights.second;
    window_ = platform::UIApplication::shared().keyWindow();
    double windowWidth =
        window_ ? window_->bounds().size.width : platform::UIScreen::main().bounds().size.width;
    alertLabel_->setTextColor(platform::UIColor::white());
    alertLabel_->setFont(platform::UIFont::systemFont(14, platform::UIFont::Weight::semibold));
    alertLabel_->setText(message);
    alertLabel_->setNumberOfLines(0);
    alertLabel_->setTextAlignment(platform::NSTextAlignment::center);
    // Starts exactly its own height above the top edge: with an inset of 47 and a bar of 44 it is
    // 91 high at y -91.
    alertView_->setFrame(CGRect{0, -(h + n), windowWidth, h + n});
    alertView_->addSubview(alertLabel_);
    double bannerHeight = alertView_->frame().size.height;
    // The side margins scale with the banner's height: at 91 high the label starts at x 18.2 and
    // is 36.4 narrower than the view. Its y of `h` keeps the text below the status bar.
    alertLabel_->setFrame(CGRect{0.2 * bannerHeight, h, view()->frame().size.width - 0.4 * bannerHeight, n});
    if (window_) {
        // The window, not the screen's own view, is the parent, so the banner also covers the
        // navigation bar.
        window_->addSubview(alertView_);
    }
    alertView_->setBackgroundColor(platform::UIColor::red());
    // A copy of the shared pointer keeps the banner alive for the animation without the block
    // capturing the controller.
    auto banner = alertView_;
    platform::UIView::animate(0.5, 0, 1, 1, platform::curveEaseOut, [banner, windowWidth, h, n] {
        banner->setFrame(CGRect{0, 0, windowWidth, h + n});
    });
    // Held weakly so that the pending timer does not keep a closed screen alive; the block checks
    // it before use.
    platform::WeakRef<BaseViewController> self(this);
    // The two seconds count from here and so include the half-second slide-in.
    platform::RunLoop::main().asyncAfter(2, [self] {
        if (self) {
            self->hideAlertBanner();
        }
    });
}

void BaseViewController::hideAlertBanner() {
    // Measured again, because the inset or the navigation bar may have changed since the banner
    // was shown.
    const auto heights = bannerHeights();
    const double h = heights.first;
    const double n = heights.second;
    // With no key window found, the banner's own frame still holds the width it was shown with.
    double windowWidth = window_ ? window_->bounds().size.width : alertView_->frame().size.width;
    double viewWidth = view()->frame().size.width;
    auto banner = alertView_;
    auto label = alertLabel_;
    // `[=]` copies the local pointers and numbers; keep members out of this block, since using one
    // would capture `this`.
    platform::UIView::animate(1.0, 0, 1, 1, platform::curveEaseIn, [=] {
        banner->setFrame(CGRect{0, -(h + n), windowWidth, h + n});
        double bannerHeight = banner->frame().size.height;
        // Within the banner the label also moves up by its own height, so the text leaves faster
        // than the red background.
        label->setFrame(
            CGRect{0.2 * bannerHeight, -label->frame().size.height, viewWidth - 0.4 * bannerHeight, n});
    });
}

} // namespace orvo
