#pragma once

#include "platform/uikit/UINavigationItem.hpp"
#include "platform/uikit/UIResponder.hpp"
#include "platform/uikit/UIView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class UINavigationController;
class UITabBarController;
class UITabBarItem;
class UIViewControllerTransitionCoordinator;
class CALayer;

enum class UIModalPresentationStyle {
    fullScreen,
    pageSheet,
    formSheet,
    currentContext,
    custom,
    overFullScreen,
    overCurrentContext,
    popover,
    none,
    automatic,
};
enum class UIModalTransitionStyle { coverVertical, flipHorizontal, crossDissolve, partialCurl };
enum class UIStatusBarStyle { defaultStyle, lightContent, darkContent };

// Interface orientations (a bit set).
enum UIInterfaceOrientationMask : unsigned {
    orientationPortrait = 1 << 1,
    orientationPortraitUpsideDown = 1 << 2,
    orientationLandscapeRight = 1 << 3,
    orientationLandscapeLeft = 1 << 4,
    orientationLandscape = orientationLandscapeLeft | orientationLandscapeRight,
    orientationAll = orientationPortrait | orientationPortraitUpsideDown | orientationLandscape,
    orientationAllButUpsideDown = orientationPortrait | orientationLandscape,
};

// A screen. Its view is made on first access (loadView, then viewDidLoad, once). While its view
// enters and leaves a visible window it gets the appearance callbacks in the phone's order: a
// screen replacing another sees  old.viewWillDisappear, new.viewWillAppear, old.viewDidDisappear,
// new.viewDidAppear  (push, pop, present, dismiss, tab switch). A child whose view sits in its
// parent's view gets them with its parent; a view controller's view added to a visible window by
// hand (an overlay child) gets them when it is added and removed.
//
// Ownership: a parent owns its children, a presenting controller owns the one it presents; the way
// back (parent, presenting controller, the view's controller) is never owning, so a popped or
// dismissed controller is freed once nothing else holds it.
class UIViewController : public UIResponder, public std::enable_shared_from_this<UIViewController> {
public:
    enum class Appearance { disappeared, appearing, appeared, disappearing };

    UIViewController();
    // The view comes from the interface file of that name (its first top-level view, unless the
    // file's factory sets the view itself).
    explicit UIViewController(std::string nibName);
    ~UIViewController() override;
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    std::string typeName() const;
    const std::string& nibName() const { return nibName_; }

    // The view, loaded on first access.
    const std::shared_ptr<UIView>& view();
    bool isViewLoaded() const { return view_ != nullptr; }
    UIView* viewIfLoaded() const { return view_.get(); }
    void setView(std::shared_ptr<UIView> view);
    void loadViewIfNeeded() { (void)view(); }

    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void willMove(UIViewController* parent) { (void)parent; }
    virtual void didMove(UIViewController* parent) { (void)parent; }

    Appearance appearance() const { return appearance_; }
    // Containers call these around their own transitions.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();

    // Title and bar items. Setting the title also titles the navigation and tab bar items.
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    UINavigationItem& navigationItem() { return navigationItem_; }
    UITabBarItem& tabBarItem();

    // Containment.
    UIViewController* parent() const { return parent_.get(); }
    const std::vector<std::shared_ptr<UIViewController>>& children() const { return children_; }
    // Adds a child (calls willMove(this)); the caller adds the child's view and calls didMove.
    void addChild(std::shared_ptr<UIViewController> child);
    // Removes this from its parent (calls didMove(nullptr)); callers call willMove(nullptr) first.
    void removeFromParent();
    UINavigationController* navigationController() const;
    UITabBarController* tabBarController() const;
    bool isMovingToParent() const { return movingToParent_; }
    bool isMovingFromParent() const { return movingFromParent_; }

    // Presentation. The presenting controller is the root of the caller's parent chain; it must be
    // in a visible window and present nothing yet (otherwise the request is dropped with a warning,
    // and the completion does not run, as on the phone). Full-screen presentations take the
    // presenter's view out of the window until the dismissal; the other styles leave it (and its
    // appearance state) alone.
    void present(std::shared_ptr<UIViewController> controller, bool animated,
                 std::function<void()> completion = {});
    // Dismisses what this controller presents, or, when it presents nothing, dismisses it from its
    // presenting controller; controllers presented on top of it go too.
    void dismiss(bool animated, std::function<void()> completion = {});
    const std::shared_ptr<UIViewController>& presentedViewController() const { return presented_; }
    UIViewController* presentingViewController() const;
    UIModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { presentationStyle_ = style; }
    UIModalTransitionStyle modalTransitionStyle() const { return transitionStyle_; }
    void setModalTransitionStyle(UIModalTransitionStyle style) { transitionStyle_ = style; }
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }
    bool definesPresentationContext() const { return definesPresentationContext_; }
    void setDefinesPresentationContext(bool defines) { definesPresentationContext_ = defines; }

    // The coordinator of the transition this controller (or its container) is in, if any.
    UIViewControllerTransitionCoordinator* transitionCoordinator() const;

    bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }
    UIEdgeInsets additionalSafeAreaInsets() const { return additionalSafeAreaInsets_; }
    void setAdditionalSafeAreaInsets(UIEdgeInsets insets);

    virtual unsigned supportedInterfaceOrientations() const { return orientationPortrait; }
    virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyle::defaultStyle; }
    virtual bool prefersStatusBarHidden() const { return false; }

    UIResponder* nextResponder() const override;

protected:
    // Containers: the insets their bars take from a child's safe area.
    void setContainerSafeAreaInsets(UIViewController& child, UIEdgeInsets insets);
    static void setMovingToParent(UIViewController& vc, bool moving) { vc.movingToParent_ = moving; }
    static void setMovingFromParent(UIViewController& vc, bool moving) { vc.movingFromParent_ = moving; }
    // Runs `finish` when a transition of `duration` (when animated) ends; the coordinator is
    // available to this controller and its children until then.
    void runTransition(bool animated, double duration, std::function<void()> finish);
    // Lays the child's view out in this container; containers override.
    virtual void layoutChildViews() {}
    // Containers: takes a child out of the children while it keeps its parent until releaseChild
    // (as a popped controller does during the pop).
    std::shared_ptr<UIViewController> takeChild(const UIViewController* child);
    static void releaseChild(UIViewController& child);
    // Puts the children in this order (all must be children already).
    void reorderChildren(const std::vector<std::shared_ptr<UIViewController>>& order);

private:
    friend class UIView;
    friend class UIWindow;

    void viewDidLayout(bool before);
    // A view tree entered, or is about to leave, a visible window: the controllers whose root
    // views it holds appear or disappear, unless a container is already handling them.
    static void viewTreeDidAttach(UIView& root);
    static void viewTreeWillDetach(UIView& root);
    void finishPresentation(std::shared_ptr<UIViewController> controller, bool removesPresenter,
                            std::function<void()> completion);
    UIViewController* rootAncestor();
    bool removesPresenterView() const;
    CGRect presentedFrame() const;

    std::string nibName_;
    std::shared_ptr<UIView> view_;
    bool loadingView_ = false;
    Appearance appearance_ = Appearance::disappeared;
    bool appearanceAnimated_ = false;
    std::optional<std::string> title_;
    UINavigationItem navigationItem_;
    std::unique_ptr<UITabBarItem> tabBarItem_;
    WeakRef<UIViewController> parent_;
    bool insideWillAppear_ = false; // set while viewWillAppear runs
    std::vector<std::shared_ptr<UIViewController>> children_;
    bool movingToParent_ = false;
    bool movingFromParent_ = false;
    std::shared_ptr<UIViewController> presented_;
    WeakRef<UIViewController> presenting_;
    bool presenterViewRemoved_ = false;
    UIModalPresentationStyle presentationStyle_ = UIModalPresentationStyle::automatic;
    UIModalTransitionStyle transitionStyle_ = UIModalTransitionStyle::coverVertical;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    bool definesPresentationContext_ = false;
    std::shared_ptr<UIViewControllerTransitionCoordinator> coordinator_;
    bool hidesBottomBarWhenPushed_ = false;
    UIEdgeInsets additionalSafeAreaInsets_;
    UIEdgeInsets containerSafeAreaInsets_;
};

using UIViewControllerPtr = std::shared_ptr<UIViewController>;

} // namespace platform
