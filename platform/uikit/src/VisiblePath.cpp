#include "VisiblePath.hpp"

#include "platform/uikit/UIView.hpp"
#include "platform/uikit/ViewQuery.hpp"

namespace platform::detail {

VisiblePath VisiblePath::to(const UIView& view) {
    VisiblePath path = above(view);
    path.push(view);
    return path;
}

VisiblePath VisiblePath::above(const UIView& view) {
    std::vector<const UIView*> chain;
    for (const UIView* v = view.superview(); v; v = v->superview())
        chain.push_back(v);
    VisiblePath path;
    path.steps_.reserve(chain.size() + 16);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        path.push(**it);
    return path;
}

void VisiblePath::push(const UIView& view) {
    steps_.push_back({&view, view.convert(view.bounds(), nullptr)});
}

// Up from the view: each ancestor must be shown, and the view's rectangle is cut to every
// clipping ancestor's and to the root's.
CGRect VisiblePath::visibleRect() const {
    if (steps_.empty())
        return {};
    const Step& last = steps_.back();
    CGRect visible = last.inRoot;
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        const UIView& v = *it->view;
        if (!ViewQuery::isShown(v))
            return {};
        const bool isRoot = it + 1 == steps_.rend();
        if (&v != last.view && (v.clipsToBounds() || isRoot))
            visible = visible.intersection(it->inRoot);
        if (visible.isEmpty())
            return {};
    }
    if (steps_.size() == 1)
        visible = visible.intersection(last.view->bounds());
    return visible;
}

} // namespace platform::detail
