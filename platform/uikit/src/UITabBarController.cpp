/*
 * Keeps a list of child controllers, shows the view of the selected one in a container and mirrors
 * their items in a tab bar. Taps come in through userSelect, which asks the delegate, while code
 * uses the setters, which do not; both end in select, where the views are swapped. A change to the
 * list, the selection or an item goes through refreshBar, which also decides whether the bar is
 * hidden. layoutChildViews then places the bar and tells the children how much room it takes.
 * Before the view is loaded only the index is recorded, and loadView attaches the selected view.
 */
#include "platform/uikit/UITabBarController.hpp"

#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>

namespace platform {

std::map<unsigned, TextAttributes>& UITabBarItem::appearanceTitleTextAttributes() {
    static std::map<unsigned, TextAttributes> shared;
    // The static makes the reset register once, on the first call, however often the map is asked
    // for.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { shared.clear(); });
    return shared;
}

void UITabBarItem::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    changed();
}

void UITabBarItem::setImage(UIImagePtr image) {
    image_ = std::move(image);
    changed();
}

void UITabBarItem::setSelectedImage(UIImagePtr image) {
    selectedImage_ = std::move(image);
    changed();
}

void UITabBarItem::setBadgeValue(std::optional<std::string> value) {
    badgeValue_ = std::move(value);
    changed();
}

void UITabBarItem::setTitleTextAttributes(TextAttributes attributes, unsigned state) {
    titleAttributes_[state] = std::move(attributes);
    changed();
}

// The item's own attributes win over the shared ones, as a whole and not field by field. Only the
// exact state is looked up; falling back from selected to normal is left to the tab button.
std::optional<TextAttributes> UITabBarItem::titleTextAttributes(unsigned state) const {
    if (auto it = titleAttributes_.find(state); it != titleAttributes_.end())
        return it->second;
    const auto& shared = appearanceTitleTextAttributes();
    if (auto it = shared.find(state); it != shared.end())
        return it->second;
    return std::nullopt;
}

UITabBarController::UITabBarController() {
    tabBar_ = std::make_shared<UITabBar>();
    containerView_ = std::make_shared<UIView>(UIScreen::main().bounds());
    // A screen that shows or hides the bar itself changes the room its tabs have; one that shows
    // it while the selected stack holds a screen that hides it (a shared back button that shows
    // the bar of its section) leaves it hidden.
    tabBar_->setOnHiddenChange([self = WeakRef<UITabBarController>(this)] {
        if (UITabBarController* tabs = self.get()) {
            tabs->keepTabBarHiddenForTheStack();
            tabs->layoutChildViews();
        }
    });
}

void UITabBarController::loadView() {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white());
    containerView_->setFrame(root->bounds());
    // The container goes in before the bar, so the bar is drawn over the child's view, which fills
    // the whole root.
    root->addSubview(containerView_);
    root->addSubview(tabBar_);
    setView(root);
    refreshBar();
    // A selection made before the view existed left its view unattached, because select stops
    // early in that case. It is attached here.
    if (UIViewController* selected = selectedViewController()) {
        selected->view()->setFrame(containerView_->bounds());
        containerView_->addSubview(selected->view());
    }
    layoutChildViews();
}

void UITabBarController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                            bool animated) {
    (void)animated;
    // Taken before tabs_ changes, since the same index may mean another controller afterwards.
    UIViewController* old = selectedViewController();
    bool visible = appearance() == Appearance::appeared || appearance() == Appearance::appearing;
    std::vector<std::shared_ptr<UIViewController>> removed;
    // Loops over a copy, so a change to tabs_ during the callbacks cannot upset the iteration. The
    // removed list keeps the controllers alive until the old view has gone through its
    // disappearance below.
    for (const auto& vc : std::vector<std::shared_ptr<UIViewController>>(tabs_))
        if (std::find(controllers.begin(), controllers.end(), vc) == controllers.end()) {
            vc->willMove(nullptr);
            removed.push_back(takeChild(vc.get()));
        }
    for (const auto& vc : controllers) {
        if (!vc || vc->parent() == this)
            continue;
        addChild(vc);
        vc->didMove(this);
    }
    tabs_.clear();
    // Null entries are dropped and a repeated controller keeps its first place: A, B, A becomes A,
    // B.
    for (const auto& vc : controllers)
        if (vc && std::find(tabs_.begin(), tabs_.end(), vc) == tabs_.end())
            tabs_.push_back(vc);
    reorderChildren(tabs_);
    int count = static_cast<int>(tabs_.size());
    // The index is kept where possible, not the controller. With two tabs left, index 3 becomes 1;
    // with no earlier selection the first tab is taken; an empty list gives -1.
    int index = count == 0 ? -1 : std::clamp(selectedIndex_ < 0 ? 0 : selectedIndex_, 0, count - 1);
    UIViewController* next = index >= 0 ? tabs_[static_cast<std::size_t>(index)].get() : nullptr;
    if (old && old != next) {
        if (visible)
            old->beginAppearanceTransition(false, false);
        if (old->viewIfLoaded())
            old->viewIfLoaded()->removeFromSuperview();
        if (visible)
            old->endAppearanceTransition();
        // Without this, select would look up the old index in the new list. Going from A, B to C,
        // D at index 0, it would find C as both old and next, return early and never attach C's
        // view.
        selectedIndex_ = -1;
    }
    for (auto& vc : removed)
        releaseChild(*vc);
    select(index);
}

UIViewController* UITabBarController::selectedViewController() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(tabs_.size()))
        return nullptr;
    return tabs_[static_cast<std::size_t>(selectedIndex_)].get();
}

void UITabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size()))
        return;
    select(index);
}

void UITabBarController::setSelectedViewController(const UIViewController* controller) {
    const auto& tabs = tabs_;
    auto it =
        std::find_if(tabs.begin(), tabs.end(), [controller](const auto& c) { return c.get() == controller; });
    if (it != tabs.end())
        select(static_cast<int>(it - tabs.begin()));
}

void UITabBarController::userSelect(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size()))
        return;
    // This shared pointer keeps the controller alive through the delegate calls and the switch,
    // even if one of them changes the tabs.
    auto controller = tabs_[static_cast<std::size_t>(index)];
    if (UITabBarControllerDelegate* d = delegate_.get(); d && !d->shouldSelect(*this, *controller))
        return;
    select(index);
    // The delegate is fetched again because the switch may have replaced or ended it. Tapping the
    // tab that is already selected gets here too, so didSelect is sent for it as well.
    if (UITabBarControllerDelegate* d = delegate_.get())
        d->didSelect(*this, *controller);
}

// Any index outside the list means no selection and is stored as -1. The old controller has to be
// looked up before the index is overwritten.
void UITabBarController::select(int index) {
    UIViewController* old = selectedViewController();
    UIViewController* next = index >= 0 && index < static_cast<int>(tabs_.size())
                                 ? tabs_[static_cast<std::size_t>(index)].get()
                                 : nullptr;
    selectedIndex_ = next ? index : -1;
    if (old == next || !isViewLoaded()) {
        refreshBar();
        return;
    }
    bool visible = appearance() == Appearance::appeared || appearance() == Appearance::appearing;
    // Loads the view ahead of the appearance calls, so that loading is finished when the
    // controller is told it will appear.
    if (next)
        (void)next->view();
    if (visible && old)
        old->beginAppearanceTransition(false, false);
    if (visible && next)
        next->beginAppearanceTransition(true, false);
    if (old && old->viewIfLoaded())
        old->viewIfLoaded()->removeFromSuperview();
    if (next) {
        next->view()->setFrame(containerView_->bounds());
        next->view()->setAutoresizingMask(flexibleWidth | flexibleHeight);
        containerView_->addSubview(next->view());
    }
    refreshBar();
    layoutChildViews();
    // The transitions end only after the views are swapped and laid out, so both controllers
    // finish with the hierarchy in its final state.
    if (visible && old)
        old->endAppearanceTransition();
    if (visible && next)
        next->endAppearanceTransition();
}

void UITabBarController::refreshBar() {
    std::vector<UITabBarItem*> items;
    for (const auto& vc : tabs_)
        items.push_back(&vc->tabBarItem());
    // The bar and the items can outlive this controller, so their handlers hold a weak reference
    // and do nothing once it is gone.
    WeakRef<UITabBarController> self(this);
    tabBar_->setItems(items, selectedIndex_, [self](int index) {
        if (UITabBarController* tabs = self.get())
            tabs->userSelect(index);
    });
    for (const auto& vc : tabs_)
        vc->tabBarItem().setOnChange([self] {
            if (UITabBarController* tabs = self.get())
                tabs->refreshBar();
        });
    updateTabBarVisibility();
}

bool UITabBarController::stackHidesTheTabBar() const {
    auto* nav = dynamic_cast<UINavigationController*>(selectedViewController());
    if (!nav)
        return false;
    const auto& stack = nav->viewControllers();
    // The search starts above the root of the stack, whose own flag does not count. Any controller
    // above it hides the bar, not just the top one. The minimum keeps the start within range when
    // the stack is empty.
    return std::any_of(stack.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(stack.size())),
                       stack.end(), [](const auto& vc) { return vc->hidesBottomBarWhenPushed(); });
}

void UITabBarController::updateTabBarVisibility() {
    tabBar_->setHidden(stackHidesTheTabBar());
    // The bar's own handler lays out only when the hidden state changes, so this call covers the
    // case where it stays the same.
    layoutChildViews();
}

// Runs from the bar's change handler, and hiding the bar here fires that handler again. The second
// entry finds the bar hidden and returns, which ends the recursion.
void UITabBarController::keepTabBarHiddenForTheStack() {
    if (tabBar_->isHidden() || !stackHidesTheTabBar())
        return;
    tabBar_->setHidden(true);
    layoutChildViews();
}

void UITabBarController::layoutChildViews() {
    UIView* root = viewIfLoaded();
    if (!root)
        return;
    CGRect b = root->bounds();
    // The safe area counts only once the view is in a window. With a bottom inset of 34 the bar is
    // 34 points taller than its constant height.
    CGFloat bottom = root->window() ? root->safeAreaInsets().bottom : 0;
    CGFloat height = UITabBar::height + bottom;
    tabBar_->setFrame({0, b.height() - height, b.width(), height});
    containerView_->setFrame(b);
    // The container is not shortened for the bar. Children learn of the covered strip through
    // these insets, which drop to zero when the bar is hidden.
    UIEdgeInsets insets{0, 0, tabBar_->isHidden() ? 0 : height, 0};
    for (const auto& child : tabs_) {
        setContainerSafeAreaInsets(*child, insets);
        // Only the view now in the container is resized. The other tabs get their insets here and
        // their frame when they are selected.
        if (UIView* v = child->viewIfLoaded(); v && v->superview() == containerView_.get())
            v->setFrame(containerView_->bounds());
    }
}

} // namespace platform
