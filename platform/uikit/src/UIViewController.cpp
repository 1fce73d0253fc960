/*
 * Loads a controller's view on first use, steps it through its appearance callbacks, links it into
 * a parent and child tree, and presents or dismisses it modally. Appearance changes come in pairs:
 * a begin call sends the "will" callback and an end call sends the "did" one, with appearance_
 * deciding whether either still applies. View attachment, present() and dismiss() all drive that
 * same state, so present() and dismiss() begin a transition before they touch the view tree. Modal
 * links sit on the topmost ancestor, which is why several methods climb parent_ first. Timed
 * transitions finish in a block that updates views and state before completions run.
 */
#include "platform/uikit/UIViewController.hpp"

#include "AnimationEngine.hpp"
#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UITabBarItem.hpp"
#include "platform/uikit/UIViewControllerTransitionCoordinator.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

constexpr double presentationDuration = 0.3;

void warn(const std::string& message) {
    std::fprintf(stderr, "Warning: %s\n", message.c_str());
    std::fflush(stderr);
}

// Returns a copy by value, so appearance callbacks may add or remove children while a caller
// loops, and the shared pointers keep those children alive meanwhile.
std::vector<std::shared_ptr<UIViewController>> childrenCopy(const UIViewController& vc) {
    return vc.children();
}

// Checks isViewLoaded() first, so asking about a child does not load its view.
bool viewInside(UIViewController& child, UIView* parentView) {
    return child.isViewLoaded() && parentView && child.viewIfLoaded()->isDescendant(parentView);
}

// Visits a view before its subviews, so a container is listed ahead of the controllers nested
// inside it. The attach and detach passes rely on that order.
void collectControllers(UIView& view, std::vector<UIViewController*>& out) {
    if (UIViewController* vc = view.owningViewController())
        out.push_back(vc);
    for (const auto& sub : view.subviews())
        collectControllers(*sub, out);
}

} // namespace

// Runs the alongside block at once rather than deferring it. The completion waits for complete(),
// or runs immediately if the transition has already ended.
bool UIViewControllerTransitionCoordinator::animateAlongsideTransition(const std::function<void()>& alongside,
                                                                       std::function<void()> completion) {
    if (alongside)
        alongside();
    if (!completion)
        return true;
    if (completed_)
        completion();
    else
        completions_.push_back(std::move(completion));
    return true;
}

void UIViewControllerTransitionCoordinator::complete() {
    // Set before the callbacks run, so a completion registered from inside one of them runs
    // straight away instead of joining a list that will not be run again. Moving the list to a
    // local also keeps the loop off the member.
    completed_ = true;
    auto completions = std::move(completions_);
    completions_.clear();
    for (auto& completion : completions)
        completion();
}

UIViewController::UIViewController() = default;

UIViewController::UIViewController(std::string nibName) : nibName_(std::move(nibName)) {}

UIViewController::~UIViewController() = default;

std::string UIViewController::typeName() const {
    // typeid on the object gives its dynamic type, so warnings name the subclass.
    return plainTypeName(typeid(*this));
}

// Loads on first access. A view assigned earlier through setView() is returned as it is, with
// neither loadView() nor viewDidLoad() run.
const std::shared_ptr<UIView>& UIViewController::view() {
    if (!view_ && !loadingView_) {
        // Guards against recursion: if loadView() itself calls view(), it gets the still empty
        // pointer back instead of loading again.
        loadingView_ = true;
        loadView();
        loadingView_ = false;
        if (!view_)
            fatalError(typeName() + " loaded its view without setting it");
        // Runs after view_ is set and the flag is cleared, so an override can call view() and get
        // the loaded view.
        viewDidLoad();
    }
    return view_;
}

void UIViewController::loadView() {
    if (nibName_.empty()) {
        setView(std::make_shared<UIView>(UIScreen::main().bounds()));
        return;
    }
    auto views = UINib(nibName_).instantiate(this);
    // Instantiating the nib with this object as owner may already have set the view. The first
    // view in the nib is only a fallback.
    if (!view_ && !views.empty())
        setView(views.front());
    if (!view_)
        fatalError("-[UIViewController loadView] loaded the \"" + nibName_ +
                   "\" nib but the view outlet was not set.");
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    // Clears the old view's back pointer only if it still names this controller, so a view since
    // handed to another one keeps its new owner. Doing this before the assignment also makes
    // setting the same view twice end with the pointer intact.
    if (view_ && view_->viewController_.get() == this)
        view_->viewController_ = nullptr;
    view_ = std::move(view);
    if (view_)
        view_->viewController_ = this;
}

void UIViewController::viewDidLayout(bool before) {
    if (before) {
        // The callback goes first, so changes an override makes are in place when
        // layoutChildViews() runs.
        viewWillLayoutSubviews();
        layoutChildViews();
    } else {
        viewDidLayoutSubviews();
    }
}

// Starts a transition and passes it on to children whose loaded views lie inside this one. A
// repeat in the same direction is ignored, but a reversal is accepted: a controller that is
// appearing may start disappearing without having appeared.
void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    if (isAppearing) {
        if (appearance_ == Appearance::appearing || appearance_ == Appearance::appeared)
            return;
        appearance_ = Appearance::appearing;
        appearanceAnimated_ = animated;
        // While this is set, viewTreeDidAttach() leaves views added below this one alone. The
        // child loop that follows picks them up, so they get the container's animated value and a
        // single viewWillAppear.
        insideWillAppear_ = true;
        viewWillAppear(animated);
        insideWillAppear_ = false;
        for (auto& child : childrenCopy(*this))
            if (viewInside(*child, view_.get()))
                child->beginAppearanceTransition(true, animated);
    } else {
        if (appearance_ == Appearance::disappearing || appearance_ == Appearance::disappeared)
            return;
        appearance_ = Appearance::disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
        for (auto& child : childrenCopy(*this))
            if (viewInside(*child, view_.get()))
                child->beginAppearanceTransition(false, animated);
    }
}

// Completes whichever transition is under way and does nothing if there is none. The animated
// value comes from the matching begin call. Children are filtered by their own state, so one that
// never began, or has since reversed, is not ended in the wrong direction.
void UIViewController::endAppearanceTransition() {
    if (appearance_ == Appearance::appearing) {
        appearance_ = Appearance::appeared;
        viewDidAppear(appearanceAnimated_);
        for (auto& child : childrenCopy(*this))
            if (child->appearance_ == Appearance::appearing)
                child->endAppearanceTransition();
    } else if (appearance_ == Appearance::disappearing) {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(appearanceAnimated_);
        for (auto& child : childrenCopy(*this))
            if (child->appearance_ == Appearance::disappearing)
                child->endAppearanceTransition();
    }
}

// Makes controllers found in a newly attached tree appear, without animation. It begins them in
// one pass and ends them in a second, so the "will" callbacks are sent before this method ends any
// of them.
void UIViewController::viewTreeDidAttach(UIView& root) {
    // A child's view added while its container runs viewWillAppear appears with the container,
    // once that callback has returned (the container forwards the transition to its children).
    for (UIView* up = root.superview(); up; up = up->superview())
        if (UIViewController* owner = up->owningViewController(); owner && owner->insideWillAppear_)
            return;
    std::vector<UIViewController*> found;
    collectControllers(root, found);
    // Weak references, because a callback may destroy a controller before the second pass reaches
    // it.
    std::vector<WeakRef<UIViewController>> begun;
    for (UIViewController* vc : found) {
        // Checked at the moment of use, since beginning a container may already have begun its
        // children. With a container and one child both disappeared, the container's begin moves
        // both to appearing, the child is skipped, and the container's end finishes both.
        if (vc->appearance_ == Appearance::disappeared || vc->appearance_ == Appearance::disappearing) {
            vc->beginAppearanceTransition(true, false);
            begun.push_back(vc);
        }
    }
    for (auto& ref : begun)
        if (UIViewController* vc = ref.get())
            vc->endAppearanceTransition();
}

// The counterpart of viewTreeDidAttach() for a tree about to leave.
void UIViewController::viewTreeWillDetach(UIView& root) {
    std::vector<UIViewController*> found;
    collectControllers(root, found);
    std::vector<WeakRef<UIViewController>> begun;
    for (UIViewController* vc : found) {
        // A controller already disappearing is skipped, so taking its view out at the end of a
        // modal transition does not send the callbacks twice. Whoever began that transition ends
        // it.
        if (vc->appearance_ == Appearance::appeared || vc->appearance_ == Appearance::appearing) {
            vc->beginAppearanceTransition(false, false);
            begun.push_back(vc);
        }
    }
    for (auto& ref : begun)
        if (UIViewController* vc = ref.get())
            vc->endAppearanceTransition();
}

void UIViewController::setTitle(std::optional<std::string> title) {
    title_ = title;
    navigationItem_.setTitle(title);
    // Creates the tab bar item if there is none yet. The title can be moved here because this is
    // its last use.
    tabBarItem().setTitle(std::move(title));
}

// Built on first use from the current title; setTitle() updates it from then on.
UITabBarItem& UIViewController::tabBarItem() {
    if (!tabBarItem_)
        tabBarItem_ = std::make_unique<UITabBarItem>(title_, nullptr, nullptr);
    return *tabBarItem_;
}

// Ignores null, the controller itself and an existing child. A child of another parent is removed
// there first, so it sees didMove(nullptr) before willMove() with the new parent. didMove() for
// the new parent is not called here.
void UIViewController::addChild(std::shared_ptr<UIViewController> child) {
    if (!child || child.get() == this || child->parent_.get() == this)
        return;
    if (child->parent_)
        child->removeFromParent();
    child->willMove(this);
    children_.push_back(child);
    child->parent_ = this;
}

void UIViewController::removeFromParent() {
    UIViewController* p = parent_.get();
    if (!p)
        return;
    auto it = std::find_if(p->children_.begin(), p->children_.end(),
                           [this](const auto& c) { return c.get() == this; });
    if (it == p->children_.end())
        return;
    // The parent's list may hold the last reference. Without this copy, the erase could destroy
    // the object before the lines below use it.
    std::shared_ptr<UIViewController> keep = *it;
    p->children_.erase(it);
    parent_ = nullptr;
    didMove(nullptr);
}

// First half of a removal in two steps: the child leaves the list but keeps parent_, so lookups
// such as navigationController() still work from it. releaseChild() later cuts that link and
// reports the move. Returns null if the controller is not in the list.
std::shared_ptr<UIViewController> UIViewController::takeChild(const UIViewController* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end())
        return nullptr;
    auto taken = *it;
    children_.erase(it);
    return taken;
}

void UIViewController::releaseChild(UIViewController& child) {
    if (!child.parent_)
        return;
    child.parent_ = nullptr;
    child.didMove(nullptr);
}

// Treats the order as a request: entries that are not children are dropped, and children it leaves
// out follow in their old order. Children A, B, C with the order C, X, A become C, A, B.
void UIViewController::reorderChildren(const std::vector<std::shared_ptr<UIViewController>>& order) {
    std::vector<std::shared_ptr<UIViewController>> sorted;
    for (const auto& vc : order)
        if (std::find(children_.begin(), children_.end(), vc) != children_.end())
            sorted.push_back(vc);
    for (const auto& vc : children_)
        if (std::find(sorted.begin(), sorted.end(), vc) == sorted.end())
            sorted.push_back(vc);
    children_ = std::move(sorted);
}

// Starts at the parent, so a navigation controller does not find itself, and the nearest enclosing
// one wins.
UINavigationController* UIViewController::navigationController() const {
    for (UIViewController* p = parent_.get(); p; p = p->parent_.get())
        if (auto* nav = dynamic_cast<UINavigationController*>(p))
            return nav;
    return nullptr;
}

UITabBarController* UIViewController::tabBarController() const {
    for (UIViewController* p = parent_.get(); p; p = p->parent_.get())
        if (auto* tabs = dynamic_cast<UITabBarController*>(p))
            return tabs;
    return nullptr;
}

UIViewController* UIViewController::rootAncestor() {
    UIViewController* vc = this;
    while (vc->parent_)
        vc = vc->parent_.get();
    return vc;
}

// Climbs to the top first because present() records the link there, so a screen deep inside a
// presented container gets the same answer as the container.
UIViewController* UIViewController::presentingViewController() const {
    const UIViewController* vc = this;
    while (vc->parent_)
        vc = vc->parent_.get();
    return vc->presenting_.get();
}

// For these styles the presenter gets disappearance callbacks and its view is taken out once the
// transition ends. With other styles it stays in place and is sent none.
bool UIViewController::removesPresenterView() const {
    return presentationStyle_ == UIModalPresentationStyle::fullScreen ||
           presentationStyle_ == UIModalPresentationStyle::currentContext;
}

CGRect UIViewController::presentedFrame() const {
    CGRect screen = UIScreen::main().bounds();
    switch (presentationStyle_) {
    case UIModalPresentationStyle::pageSheet:
    case UIModalPresentationStyle::formSheet:
    case UIModalPresentationStyle::automatic:
    case UIModalPresentationStyle::popover: {
        // Sheets start 10 below the top safe area and reach the bottom of the screen. On a screen
        // 800 high with a top inset of 44, top is 54 and the height 746.
        CGFloat top = UIScreen::main().safeAreaInsets().top + 10;
        return {0, top, screen.width(), screen.height() - top};
    }
    default:
        return screen;
    }
}

// Publishes a coordinator for the length of the transition, then ends in a fixed order: finish,
// clear the coordinator, run its completions. Those completions therefore see the final views and
// state.
void UIViewController::runTransition(bool animated, double duration, std::function<void()> finish) {
    auto coordinator = std::make_shared<UIViewControllerTransitionCoordinator>(animated, duration);
    coordinator_ = coordinator;
    WeakRef<UIViewController> self(this);
    detail::AnimationEngine::shared().runTimed(
        animated, duration, [self, coordinator, finish = std::move(finish)] {
            finish();
            // The controller may be gone by now, or finish may have started another transition.
            // The comparison keeps a newer coordinator from being cleared.
            if (UIViewController* vc = self.get(); vc && vc->coordinator_ == coordinator)
                vc->coordinator_.reset();
            coordinator->complete();
        });
}

UIViewControllerTransitionCoordinator* UIViewController::transitionCoordinator() const {
    // Climbs the parents, so a child can join a transition that its container is running.
    for (const UIViewController* vc = this; vc; vc = vc->parent_.get())
        if (vc->coordinator_)
            return vc->coordinator_.get();
    return nullptr;
}

// Presents from the topmost ancestor, whichever controller was asked. A refused request returns
// without calling the completion.
void UIViewController::present(std::shared_ptr<UIViewController> controller, bool animated,
                               std::function<void()> completion) {
    if (!controller)
        return;
    UIViewController* presenter = rootAncestor();
    if (presenter->presented_) {
        warn("Attempt to present " + controller->typeName() + " on " + presenter->typeName() +
             " which is already presenting " + presenter->presented_->typeName());
        return;
    }
    if (!presenter->view_ || !presenter->view_->window() || presenter->view_->window()->isHidden()) {
        warn("Attempt to present " + controller->typeName() + " on " + presenter->typeName() +
             " whose view is not in the window hierarchy");
        return;
    }
    if (controller->presenting_ || controller->parent_ || controller.get() == presenter) {
        warn("Application tried to present modally a view controller " + controller->typeName() +
             " that is already presented or has a parent");
        return;
    }
    UIWindow* window = presenter->view_->window();
    // The links are set before view() is called below, so presentingViewController() already
    // answers during viewDidLoad().
    presenter->presented_ = controller;
    controller->presenting_ = presenter;
    controller->beingPresented_ = true;
    bool removes = controller->removesPresenterView();

    UIView& shown = *controller->view();
    shown.setFrame(controller->presentedFrame());
    shown.setAutoresizingMask(flexibleWidth | flexibleHeight);
    // Appearance begins before the view is added, so viewTreeDidAttach() finds the controller
    // appearing and does not start an unanimated transition of its own.
    if (removes)
        presenter->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    window->addSubview(controller->view());

    // The presenter gets its own coordinator, so code on either side can register work. It has to
    // exist before runTransition(), whose finish block compares against it and clears it.
    presenter->coordinator_ =
        std::make_shared<UIViewControllerTransitionCoordinator>(animated, presentationDuration);
    auto presenterCoordinator = presenter->coordinator_;
    WeakRef<UIViewController> presenterRef(presenter);
    controller->runTransition(animated, presentationDuration,
                              [presenterRef, presenterCoordinator, controller, removes,
                               completion = std::move(completion)]() mutable {
                                  UIViewController* p = presenterRef.get();
                                  if (p && p->coordinator_ == presenterCoordinator)
                                      p->coordinator_.reset();
                                  // The view goes while the presenter is still disappearing, so
                                  // the detach pass skips it; the end call then sends
                                  // viewDidDisappear once. The flag tells dismiss() to put the
                                  // view back.
                                  if (p && removes && p->view_) {
                                      p->view_->removeFromSuperview();
                                      p->presenterViewRemoved_ = true;
                                  }
                                  if (p && removes)
                                      p->endAppearanceTransition();
                                  controller->endAppearanceTransition();
                                  // Cleared after the end call, so the flag still reads true
                                  // during viewDidAppear().
                                  controller->beingPresented_ = false;
                                  presenterCoordinator->complete();
                                  if (completion)
                                      completion();
                              });
}

// Closes what the topmost ancestor presents, or that ancestor itself if it presents nothing. If A
// presents B and B presents C, calling this on A closes B and C, while on B or C it closes only C.
// With nothing to close, the completion runs at once.
void UIViewController::dismiss(bool animated, std::function<void()> completion) {
    UIViewController* root = rootAncestor();
    UIViewController* presenter = root->presented_ ? root : root->presenting_.get();
    if (!presenter || !presenter->presented_) {
        if (completion)
            completion();
        return;
    }
    // Ordered from the lowest presented controller to the highest. The shared pointers keep them
    // alive until the finish block has unlinked them.
    std::vector<std::shared_ptr<UIViewController>> chain;
    for (auto vc = presenter->presented_; vc; vc = vc->presented_)
        chain.push_back(vc);
    UIWindow* window = chain.front()->view_ ? chain.front()->view_->window() : nullptr;

    // Goes from the top down, so a controller is told before the one that presented it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->beingDismissed_ = true;
        (*it)->beginAppearanceTransition(false, animated);
    }
    bool restores = presenter->presenterViewRemoved_ && presenter->view_ && window;
    if (restores) {
        // Begun before the view is inserted, as in present(), so that the attach pass does not
        // start a second, unanimated appearance.
        presenter->beginAppearanceTransition(true, animated);
        window->insertSubview(presenter->view_, chain.front()->view_.get());
        presenter->presenterViewRemoved_ = false;
    }
    WeakRef<UIViewController> presenterRef(presenter);
    chain.front()->runTransition(animated, presentationDuration,
                                 [presenterRef, chain, restores, completion = std::move(completion)] {
                                     for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                                         if ((*it)->view_)
                                             (*it)->view_->removeFromSuperview();
                                         (*it)->endAppearanceTransition();
                                     }
                                     UIViewController* p = presenterRef.get();
                                     if (p && restores)
                                         p->endAppearanceTransition();
                                     // Unlinking waits until the end calls are done, so
                                     // viewDidDisappear() can still see the presenter and the
                                     // dismissal flag.
                                     for (const auto& vc : chain) {
                                         vc->beingDismissed_ = false;
                                         vc->presenting_ = nullptr;
                                         vc->presented_.reset();
                                     }
                                     // Unlinked before the completion runs, so the completion can
                                     // present something else without being refused as already
                                     // presenting.
                                     if (p && p->presented_ == chain.front())
                                         p->presented_.reset();
                                     if (completion)
                                         completion();
                                 });
}

void UIViewController::setAdditionalSafeAreaInsets(UIEdgeInsets insets) {
    additionalSafeAreaInsets_ = insets;
    if (view_)
        view_->setNeedsLayout();
}

namespace {

// A container's bars moved the safe area of every screen inside the child: each lays itself out
// again, as the phone tells each view whose safe area changed.
void relayoutScreensWithin(UIViewController& vc) {
    // Uses only a loaded view, so a change of insets does not load screens. The recursion goes on
    // to the children either way.
    if (UIView* view = vc.viewIfLoaded())
        view->setNeedsLayout();
    for (const auto& child : vc.children())
        relayoutScreensWithin(*child);
}

} // namespace

void UIViewController::setContainerSafeAreaInsets(UIViewController& child, UIEdgeInsets insets) {
    // Equal insets stop here, so a container can set them on each layout pass without scheduling
    // another layout.
    if (child.containerSafeAreaInsets_ == insets)
        return;
    child.containerSafeAreaInsets_ = insets;
    relayoutScreensWithin(child);
}

// Events go to the view's superview if it has one, then to the parent, then to the presenting
// controller.
UIResponder* UIViewController::nextResponder() const {
    if (view_ && view_->superview())
        return view_->superview();
    if (UIViewController* p = parent_.get())
        return p;
    return presenting_.get();
}

} // namespace platform
