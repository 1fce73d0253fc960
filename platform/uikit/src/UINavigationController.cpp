/*
 * Manages a stack of child view controllers in which the last child is the visible top, together
 * with the navigation bar above it. Push, pop and replace first bring the child list to its final
 * state and then call transition(), which swaps the views, refreshes the bar and sends the
 * appearance and parent callbacks. The container holds only the top controller's view. Callbacks
 * that may run later hold weak references, so they do nothing once the controller is gone.
 */
#include "platform/uikit/UINavigationController.hpp"

#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <algorithm>

namespace platform {

UINavigationController::UINavigationController() {
    makeParts();
}

UINavigationController::UINavigationController(std::shared_ptr<UIViewController> rootViewController) {
    // The bar and container must exist before the first child arrives and do not wait for the view
    // to load.
    makeParts();
    if (rootViewController) {
        addChild(rootViewController);
        observeItem(*rootViewController);
        rootViewController->didMove(this);
    }
}

void UINavigationController::makeParts() {
    containerView_ = std::make_shared<UIView>(UIScreen::main().bounds());
    containerView_->setAutoresizingMask(flexibleWidth | flexibleHeight);
    navigationBar_ = std::make_shared<UINavigationBar>();
    popGesture_ = std::make_shared<UIScreenEdgePanGestureRecognizer>();
}

void UINavigationController::loadView() {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white());
    root->addSubview(containerView_);
    // Added after the container so that the bar lies over the screens' content.
    root->addSubview(navigationBar_);
    root->addGestureRecognizer(popGesture_);
    // The view has to be set before the next two calls, because layoutChildViews() returns early
    // while no view is loaded.
    setView(root);
    installTopView();
    updateBar();
}

UIViewController* UINavigationController::topViewController() const {
    return children().empty() ? nullptr : children().back().get();
}

UIViewController* UINavigationController::visibleViewController() const {
    UIViewController* top = topViewController();
    // A presented controller covers the stack and therefore comes before its top.
    if (presentedViewController())
        return presentedViewController().get();
    return top;
}

void UINavigationController::observeItem(UIViewController& controller) {
    // The item can outlive this controller, so the callback must not keep a plain pointer to it.
    WeakRef<UINavigationController> self(this);
    controller.navigationItem().setOnChange([self] {
        if (UINavigationController* nav = self.get())
            nav->updateBar();
    });
}

void UINavigationController::installTopView() {
    UIViewController* top = topViewController();
    // Loops over a copy, since removing a view changes the container's own list. viewIfLoaded()
    // allows the comparison without loading the top view too early.
    for (const auto& sub : std::vector<std::shared_ptr<UIView>>(containerView_->subviews()))
        if (!top || sub.get() != top->viewIfLoaded())
            sub->removeFromSuperview();
    if (!top)
        return;
    const auto& topView = top->view();
    // A view that is already in place is not added again, so calling this repeatedly does no harm
    // to the order of views.
    if (topView->superview() != containerView_.get()) {
        topView->setFrame(containerView_->bounds());
        topView->setAutoresizingMask(flexibleWidth | flexibleHeight);
        containerView_->addSubview(topView);
    }
    layoutChildViews();
}

void UINavigationController::updateBar() {
    UIViewController* top = topViewController();
    const auto& stack = children();
    // With a single controller there is no previous item, and so the bar shows no back button.
    UIViewController* previous = stack.size() > 1 ? stack[stack.size() - 2].get() : nullptr;
    WeakRef<UINavigationController> self(this);
    navigationBar_->setItems(top ? &top->navigationItem() : nullptr,
                             previous ? &previous->navigationItem() : nullptr, [self] {
                                 if (UINavigationController* nav = self.get())
                                     nav->popViewController(true);
                             });
    layoutChildViews();
}

void UINavigationController::layoutChildViews() {
    if (!viewIfLoaded())
        return;
    CGRect b = viewIfLoaded()->bounds();
    // The safe area counts only once the view is in a window; until then the bar starts at 0.
    CGFloat top = viewIfLoaded()->window() ? viewIfLoaded()->safeAreaInsets().top : 0;
    navigationBar_->setFrame({0, top, b.width(), UINavigationBar::height});
    // The container fills the whole view, also beneath the bar; the children learn about the
    // covered strip through their insets.
    containerView_->setFrame(b);
    // The bar covers the top of the children's views down to its bottom edge.
    UIEdgeInsets insets{navigationBar_->isHidden() ? 0 : navigationBar_->frame().maxY(), 0, 0, 0};
    for (const auto& child : children()) {
        // Covered children get the insets too, whereas only the view now in the container has its
        // frame set.
        setContainerSafeAreaInsets(*child, insets);
        if (UIView* v = child->viewIfLoaded(); v && v->superview() == containerView_.get())
            v->setFrame(containerView_->bounds());
    }
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    (void)animated;
    // Loading first gives layoutChildViews() a view to work with.
    loadViewIfNeeded();
    navigationBar_->setHidden(hidden);
    layoutChildViews();
}

unsigned UINavigationController::supportedInterfaceOrientations() const {
    UIViewController* top = topViewController();
    // The top screen decides; an empty stack uses the default of the base class.
    return top ? top->supportedInterfaceOrientations() : UIViewController::supportedInterfaceOrientations();
}

void UINavigationController::transition(UIViewController* from,
                                        std::vector<std::shared_ptr<UIViewController>> removed,
                                        bool animated) {
    // The caller has already changed the child list, so the current top is the destination and the
    // old top has to be passed in.
    UIViewController* to = topViewController();
    bool visible = appearance() == Appearance::appeared || appearance() == Appearance::appearing;
    // When the stack is not on screen, or its top stays the same, the change is finished at once
    // without appearance callbacks.
    if (!visible || from == to) {
        if (isViewLoaded())
            installTopView();
        updateBar();
        for (auto& vc : removed)
            releaseChild(*vc);
        if (to && to != from)
            to->didMove(this);
        if (UITabBarController* tabs = tabBarController())
            tabs->updateTabBarVisibility();
        return;
    }
    // Loads the new view before its appearance transition begins.
    if (to)
        (void)to->view();
    // The bar follows the stack's hidesBottomBarWhenPushed first; what the screens then do with it
    // in their appearance callbacks (hide it, show it again) stands, but under a screen that asks
    // to hide it the bar stays hidden once the transition ends.
    if (UITabBarController* tabs = tabBarController())
        tabs->updateTabBarVisibility();
    if (from)
        from->beginAppearanceTransition(false, animated);
    if (to)
        to->beginAppearanceTransition(true, animated);
    // The views are exchanged after both begin calls and before the end calls, so each controller
    // is told before its view moves.
    installTopView();
    updateBar();
    WeakRef<UIViewController> fromRef(from), toRef(to);
    WeakRef<UINavigationController> self(this);
    // The completion owns the removed controllers, which keeps them alive until their end callback
    // has run and they are released. The other controllers are held weakly because they may be
    // gone by then.
    runTransition(animated, transitionDuration, [fromRef, toRef, self, removed = std::move(removed)] {
        if (UIViewController* f = fromRef.get())
            f->endAppearanceTransition();
        if (UIViewController* t = toRef.get())
            t->endAppearanceTransition();
        for (const auto& vc : removed)
            releaseChild(*vc);
        UINavigationController* nav = self.get();
        // The parent callback comes last, once the new top has finished appearing.
        if (UIViewController* t = toRef.get(); t && nav)
            t->didMove(nav);
        if (UITabBarController* tabs = nav ? nav->tabBarController() : nullptr)
            tabs->keepTabBarHiddenForTheStack();
    });
}

void UINavigationController::pushViewController(std::shared_ptr<UIViewController> controller, bool animated) {
    if (!controller)
        return;
    // A controller can have only one parent, so pushing one that is already in a stack stops the
    // program.
    if (controller->parent())
        fatalError("Pushing a view controller that already has a parent (" + controller->typeName() +
                   ") is not supported");
    // The old top has to be read before addChild() makes the new controller the last child.
    UIViewController* from = topViewController();
    addChild(controller);
    observeItem(*controller);
    // The flag is set while transition() runs its begin calls and is cleared when it returns.
    setMovingToParent(*controller, true);
    transition(from, {}, animated);
    setMovingToParent(*controller, false);
}

std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
    // The root controller is never popped; the caller gets null instead.
    if (children().size() < 2)
        return nullptr;
    // Taking the child out first makes the controller below it the top that transition() will
    // show.
    auto popped = takeChild(children().back().get());
    popped->willMove(nullptr);
    setMovingFromParent(*popped, true);
    transition(popped.get(), {popped}, animated);
    setMovingFromParent(*popped, false);
    return popped;
}

std::vector<std::shared_ptr<UIViewController>>
UINavigationController::popToRootViewController(bool animated) {
    if (children().empty())
        return {};
    return popToViewController(children().front().get(), animated);
}

std::vector<std::shared_ptr<UIViewController>>
UINavigationController::popToViewController(const UIViewController* controller, bool animated) {
    const auto& stack = children();
    auto it = std::find_if(stack.begin(), stack.end(),
                           [controller](const auto& c) { return c.get() == controller; });
    // An unknown controller, or one that is already on top, leaves the stack unchanged.
    if (it == stack.end() || it + 1 == stack.end())
        return {};
    // The copy is needed because takeChild() changes the list these iterators point into. Popping
    // A, B, C, D to B gives C, D, in stack order, and the transition starts from D.
    std::vector<std::shared_ptr<UIViewController>> above(it + 1, stack.end());
    std::shared_ptr<UIViewController> from = above.back();
    for (const auto& vc : above) {
        takeChild(vc.get());
        vc->willMove(nullptr);
    }
    // Only the old top was showing, so it alone carries the flag.
    setMovingFromParent(*from, true);
    transition(from.get(), above, animated);
    setMovingFromParent(*from, false);
    return above;
}

void UINavigationController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                                bool animated) {
    // A shared pointer keeps the old top alive even if it is removed below.
    std::shared_ptr<UIViewController> from = children().empty() ? nullptr : children().back();
    std::vector<std::shared_ptr<UIViewController>> removed;
    // Going from A, B, C to A, D takes out B and C here, adds D below, and then moves from C to D.
    // The loop needs a copy because takeChild() changes the list.
    for (const auto& vc : std::vector<std::shared_ptr<UIViewController>>(children()))
        if (std::find(controllers.begin(), controllers.end(), vc) == controllers.end()) {
            vc->willMove(nullptr);
            removed.push_back(takeChild(vc.get()));
        }
    std::vector<std::shared_ptr<UIViewController>> added;
    for (const auto& vc : controllers) {
        // Null entries are skipped, and controllers already in this stack keep their place as
        // children.
        if (!vc || vc->parent() == this)
            continue;
        if (vc->parent())
            fatalError("Setting a view controller that already has another parent (" + vc->typeName() +
                       ") is not supported");
        addChild(vc);
        observeItem(*vc);
        added.push_back(vc);
    }
    // New children are added at the end, so turning A into D, A gives A, D until this puts them in
    // the requested order. It has to happen before the top is read.
    reorderChildren(controllers);
    // The new top is left out here because transition() tells it after the change.
    for (const auto& vc : added)
        if (vc.get() != topViewController())
            vc->didMove(this);
    transition(from.get(), std::move(removed), animated);
}

} // namespace platform
