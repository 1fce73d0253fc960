/*
 * Shows one child view controller at a time, the front of the given list, filling the container's
 * view. Pages set before the view loads are only stored, and viewDidLoad shows the first; later
 * calls swap the child at once. A swipe asks the data source for the current page's neighbour,
 * goes through the same setter and then tells the delegate.
 */
#include "platform/uikit/UIPageViewController.hpp"

#include "platform/uikit/UIView.hpp"

namespace platform {

UIPageViewController::UIPageViewController() = default;

void UIPageViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setClipsToBounds(true);
    if (!pages_.empty()) {
        show(pages_.front());
    }
}

void UIPageViewController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> pages,
                                              UIPageViewControllerNavigationDirection direction,
                                              bool animated) {
    (void)direction;
    (void)animated;
    // Read before the move below empties the list.
    std::shared_ptr<UIViewController> page = pages.empty() ? nullptr : pages.front();
    pages_ = std::move(pages);
    if (isViewLoaded()) {
        show(std::move(page));
    }
}

// Returns false and changes nothing without a data source, a current page or a neighbour on that
// side.
bool UIPageViewController::swipe(UIPageViewControllerNavigationDirection direction) {
    auto source = dataSource.lock();
    if (!source || pages_.empty()) {
        return false;
    }
    auto current = pages_.front();
    auto next = direction == UIPageViewControllerNavigationDirection::forward
                    ? source->pageViewControllerAfter(*this, *current)
                    : source->pageViewControllerBefore(*this, *current);
    if (!next) {
        return false;
    }
    // Copied before the setter replaces pages_, so the delegate can be told which pages were left.
    auto previous = pages_;
    setViewControllers({next}, direction, true);
    if (auto listener = delegate.lock()) {
        listener->pageViewControllerDidFinishAnimating(*this, true, previous, true);
    }
    return true;
}

void UIPageViewController::show(std::shared_ptr<UIViewController> page) {
    // Walks a copy, because removeFromParent changes the list of children.
    for (const auto& child : std::vector<std::shared_ptr<UIViewController>>(children())) {
        if (child != page) {
            child->willMove(nullptr);
            // Asks only for a view that is already loaded, so a page is not made to load one just
            // to remove it.
            if (auto* old = child->viewIfLoaded()) {
                old->removeFromSuperview();
            }
            child->removeFromParent();
        }
    }
    if (!page) {
        return;
    }
    // A page that is already the child stays as it is. For a new one the order matters: it becomes
    // a child before its view goes in, and didMove comes last.
    if (page->parent() != this) {
        addChild(page);
        page->view()->setFrame(view()->bounds());
        page->view()->setAutoresizingMask(flexibleWidth | flexibleHeight);
        view()->addSubview(page->view());
        page->didMove(this);
    }
}

} // namespace platform
