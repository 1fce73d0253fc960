/*
 * Works out which windows and views can be seen and finds views by text or identifier. findAll
 * joins the parts: visibleWindows gives windows from back to front, visibleViews walks each tree
 * parent first, and matches keep that order. find relies on it when it takes the last match as the
 * front-most.
 */
#include "platform/uikit/ViewQuery.hpp"

#include "VisiblePath.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <algorithm>

namespace platform {
namespace {

void collect(UIView& view, detail::VisiblePath& path, std::vector<UIView*>& out) {
    // A hidden view ends the walk for its whole subtree, before the push, so pushes and pops stay
    // paired. A view with an empty visible rectangle is only left out itself, as its subviews may
    // reach outside it.
    if (!ViewQuery::isShown(view))
        return;
    path.push(view);
    if (!path.visibleRect().isEmpty())
        out.push_back(&view);
    for (const auto& sub : view.subviews())
        collect(*sub, path, out);
    path.pop();
}

bool paintsOpaque(const UIView& view) {
    const auto& color = view.backgroundColor();
    return ViewQuery::isShown(view) && view.alpha() >= 1 && color && color->alpha() >= 1;
}

bool covers(const CGRect& outer, const CGRect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

// Whether nothing of the windows behind `window` shows: it fills the screen and paints all of it,
// with its own background or its root screen's filling it. Touches go to it, not to them.
bool hidesTheWindowsBehind(const UIWindow& window) {
    if (!covers(window.frame(), UIScreen::main().bounds()))
        return false;
    if (paintsOpaque(window))
        return true;
    const auto& root = window.rootViewController();
    const UIView* rootView = root ? root->viewIfLoaded() : nullptr;
    // The root view's frame can be compared with the window's bounds only while the window is its
    // superview, which puts both in the same coordinates.
    return ViewQuery::isShown(window) && window.alpha() >= 1 && rootView &&
           rootView->superview() == &window && paintsOpaque(*rootView) &&
           covers(rootView->frame(), window.bounds());
}

} // namespace

bool ViewQuery::isShown(const UIView& view) {
    // An alpha of 0.005 counts as not shown, 0.01 as shown.
    return !view.isHidden() && view.alpha() >= 0.01;
}

CGRect ViewQuery::visibleRect(const UIView& view) {
    return detail::VisiblePath::to(view).visibleRect();
}

std::vector<UIView*> ViewQuery::visibleViews(UIView& root) {
    std::vector<UIView*> views;
    // The path starts with root's ancestors, so their clipping and hiding count too; collect
    // pushes root itself.
    detail::VisiblePath path = detail::VisiblePath::above(root);
    collect(root, path, views);
    return views;
}

std::vector<UIWindow*> ViewQuery::visibleWindows() {
    std::vector<UIWindow*> windows;
    for (UIWindow* w : UIApplication::shared().windows())
        if (!w->isHidden())
            windows.push_back(w);
    // Windows of equal level keep the application's order, so a later one stays in front.
    std::stable_sort(windows.begin(), windows.end(),
                     [](UIWindow* a, UIWindow* b) { return a->windowLevel() < b->windowLevel(); });
    // A window that hides those behind it is the back-most one a person sees.
    auto front = std::find_if(windows.rbegin(), windows.rend(),
                              [](const UIWindow* w) { return hidesTheWindowsBehind(*w); });
    // With windows A, B, C where B hides those behind it, front.base() is at C and prev steps back
    // to B, so only A is erased.
    if (front != windows.rend())
        windows.erase(windows.begin(), std::prev(front.base()));
    return windows;
}

std::vector<UIView*> ViewQuery::findAll(const std::string& query) {
    // A lone "#" has no identifier after it and is looked up as text.
    bool byIdentifier = query.size() > 1 && query.front() == '#';
    std::string wanted = byIdentifier ? query.substr(1) : query;
    std::vector<UIView*> found;
    for (UIWindow* window : visibleWindows())
        for (UIView* view : visibleViews(*window)) {
            bool matches =
                byIdentifier ? view->accessibilityIdentifier() == wanted : view->displayedText() == wanted;
            if (matches)
                found.push_back(view);
        }
    return found;
}

UIView* ViewQuery::find(const std::string& query) {
    std::vector<UIView*> found = findAll(query);
    return found.empty() ? nullptr : found.back();
}

} // namespace platform
