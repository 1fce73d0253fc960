#pragma once

#include "platform/uikit/UINavigationBar.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A stack of screens with a bar on top. The top controller's view fills the navigation
// controller's view (under the bar, whose height counts in its safe area while the bar shows).
// Transitions take 0.35 s when animated (see UIAnimationMode).
class UINavigationController : public UIViewController {
public:
    static constexpr double transitionDuration = 0.35;

    UINavigationController();
    explicit UINavigationController(std::shared_ptr<UIViewController> rootViewController);

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return children(); }
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated);
    UIViewController* topViewController() const;
    // The top controller, or what it presents.
    UIViewController* visibleViewController() const;

    // Pushing a controller that already has a parent is a programming error that stops the program.
    void pushViewController(std::shared_ptr<UIViewController> controller, bool animated);
    // Pops the top controller and hands it back (nullptr when only the root is left).
    std::shared_ptr<UIViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToRootViewController(bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToViewController(const UIViewController* controller,
                                                                       bool animated);

    UINavigationBar& navigationBar() { return *navigationBar_; }
    bool isNavigationBarHidden() const { return navigationBar_->isHidden(); }
    void setNavigationBarHidden(bool hidden, bool animated);
    UIScreenEdgePanGestureRecognizer* interactivePopGestureRecognizer() const { return popGesture_.get(); }

    void loadView() override;
    unsigned supportedInterfaceOrientations() const override;

protected:
    void layoutChildViews() override;

private:
    void transition(UIViewController* from, std::vector<std::shared_ptr<UIViewController>> removed,
                    bool animated);
    void makeParts();
    void installTopView();
    void updateBar();
    void observeItem(UIViewController& controller);

    std::shared_ptr<UINavigationBar> navigationBar_;
    std::shared_ptr<UIView> containerView_;
    std::shared_ptr<UIScreenEdgePanGestureRecognizer> popGesture_;
};

} // namespace platform
