#pragma once

#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIRefreshControl.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>
#include <string>

namespace orvo {

// Common base of the screens with pull-to-refresh, the red alert banner that slides over the top of
// the window, and swipe-back that is always allowed.
class BaseViewController : public platform::UIViewController, public platform::UIGestureRecognizerDelegate {
public:
    BaseViewController();
    explicit BaseViewController(std::string nibName);

    // The pull-to-refresh control, made on first use; subclasses attach it to their lists and add
    // triggerRefreshControl as its value-changed action.
    const std::shared_ptr<platform::UIRefreshControl>& refreshControl();
    // The refresh step: empty here, overridden by screens that reload.
    virtual void refreshData() {}
    // Ends the control's refreshing, then refreshData().
    void triggerRefreshControl();

    // Slides the banner with `message` in from above the window, and out again 2 s later.
    void showAlertBanner(const std::string& message);
    void hideAlertBanner();

    // The key window the banner was last shown in.
    platform::UIWindow* window() const { return window_.get(); }
    const std::shared_ptr<platform::UIView>& alertView() const { return alertView_; }
    const std::shared_ptr<platform::UILabel>& alertLabel() const { return alertLabel_; }

    void viewDidLoad() override;
    bool gestureRecognizerShouldBegin(platform::UIGestureRecognizer& recognizer) override;

private:
    // Status bar height and navigation bar height (0 without a navigation controller).
    std::pair<double, double> bannerHeights();

    std::shared_ptr<platform::UIRefreshControl> refreshControl_;
    platform::WeakRef<platform::UIWindow> window_;
    std::shared_ptr<platform::UIView> alertView_;
    std::shared_ptr<platform::UILabel> alertLabel_;
};

// Stores `mask` as the orientations the application object allows, turns the device to
// `orientation` and lets the window's controllers rotate to it.
void lockOrientation(unsigned mask, platform::UIDeviceOrientation orientation);
// Whether the interface is locked to landscape (the device may lie flat or point elsewhere).
bool interfaceIsLandscape();

} // namespace orvo
