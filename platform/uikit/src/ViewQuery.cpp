#include "platform/uikit/ViewQuery.hpp"

#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <algorithm>

namespace platform {
namespace {

void collect(UIView& view, std::vector<UIView*>& out) {
    if (!ViewQuery::isShown(view))
        return;
    if (!ViewQuery::visibleRect(view).isEmpty())
        out.push_back(&view);
    for (const auto& sub : view.subviews())
        collect(*sub, out);
}

} // namespace

bool ViewQuery::isShown(const UIView& view) {
    return !view.isHidden() && view.alpha() >= 0.01;
}

CGRect ViewQuery::visibleRect(const UIView& view) {
    const UIView* root = &view;
    while (root->superview())
        root = root->superview();
    CGRect visible = view.convert(view.bounds(), nullptr);
    for (const UIView* v = &view; v; v = v->superview()) {
        if (!ViewQuery::isShown(*v))
            return {};
        if (v != &view && (v->clipsToBounds() || v == root))
            visible = visible.intersection(v->convert(v->bounds(), nullptr));
        if (visible.isEmpty())
            return {};
    }
    if (&view == root)
        visible = visible.intersection(view.bounds());
    return visible;
}

std::vector<UIView*> ViewQuery::visibleViews(UIView& root) {
    std::vector<UIView*> views;
    collect(root, views);
    return views;
}

std::vector<UIWindow*> ViewQuery::visibleWindows() {
    std::vector<UIWindow*> windows;
    for (UIWindow* w : UIApplication::shared().windows())
        if (!w->isHidden())
            windows.push_back(w);
    std::stable_sort(windows.begin(), windows.end(),
                     [](UIWindow* a, UIWindow* b) { return a->windowLevel() < b->windowLevel(); });
    return windows;
}

UIView* ViewQuery::find(const std::string& query) {
    bool byIdentifier = query.size() > 1 && query.front() == '#';
    std::string wanted = byIdentifier ? query.substr(1) : query;
    UIView* found = nullptr;
    for (UIWindow* window : visibleWindows())
        for (UIView* view : visibleViews(*window)) {
            bool matches =
                byIdentifier ? view->accessibilityIdentifier() == wanted : view->displayedText() == wanted;
            if (matches)
                found = view;
        }
    return found;
}

} // namespace platform
