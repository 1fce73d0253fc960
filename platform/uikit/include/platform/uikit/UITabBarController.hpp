#pragma once

#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <vector>

namespace platform {

class UITabBarController;

class UITabBarControllerDelegate : public virtual Object {
public:
    virtual bool shouldSelect(UITabBarController& tabBarController, UIViewController& controller) {
        return ((void)tabBarController, (void)controller, true);
    }
    virtual void didSelect(UITabBarController& tabBarController, UIViewController& controller) {
        (void)tabBarController, (void)controller;
    }
};

// Tabs of screens with a bar at the bottom. The selected tab's view fills the controller's view;
// the bar's height counts in its safe area while the bar shows. The bar hides while the selected
// tab is a navigation controller with a pushed controller that hides the bottom bar. Selecting
// from code does not involve the delegate; a person's tap on a tab (`userSelect`) does.
class UITabBarController : public UIViewController {
public:
    UITabBarController();

    // The tabs; other children (an overlay a screen adds over the tab bar) are not tabs.
    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return tabs_; }
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                            bool animated = false);
    int selectedIndex() const { return selectedIndex_; }
    // An index outside the tabs changes nothing.
    void setSelectedIndex(int index);
    UIViewController* selectedViewController() const;
    void setSelectedViewController(const UIViewController* controller);
    // A person's tap on tab `index`: should-select, selection, did-select.
    void userSelect(int index);

    UITabBar& tabBar() { return *tabBar_; }
    UITabBarControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UITabBarControllerDelegate* delegate) { delegate_ = delegate; }
    // Re-reads whether the bar hides (navigation controllers inside call it after push and pop).
    void updateTabBarVisibility();
    // Hides the bar while the selected stack holds a screen pushed with hidesBottomBarWhenPushed,
    // whatever the screens did with it (a navigation controller inside calls it as a push or pop
    // ends, the bar whenever a screen shows it): under such a screen the phone never shows the bar.
    void keepTabBarHiddenForTheStack();

    void loadView() override;

protected:
    void layoutChildViews() override;

private:
    void select(int index);
    void refreshBar();
    bool stackHidesTheTabBar() const;

    std::vector<std::shared_ptr<UIViewController>> tabs_;
    std::shared_ptr<UITabBar> tabBar_;
    std::shared_ptr<UIView> containerView_;
    int selectedIndex_ = -1;
    WeakRef<UITabBarControllerDelegate> delegate_;
};

} // namespace platform
