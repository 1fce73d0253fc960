#include "VisiblePath.hpp"

#include "platform/uikit/UIView.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <algorithm>
#include <cmath>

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

// The same steps up as `UIView::convert` to the root takes: the view's own map, then each
// ancestor's, the root's last of all skipped.
CGPoint VisiblePath::toRoot(const Step& step, CGPoint p) const {
    if (step.mapsUp)
        p = step.map.toSuperview(p);
    for (const Step* up = steps_.data() + steps_.size(); up != steps_.data();) {
        --up;
        if (up->mapsUp)
            p = up->map.toSuperview(p);
    }
    return p;
}

void VisiblePath::push(const UIView& view) {
    Step step{&view,
              {},
              ViewQuery::isShown(view),
              view.clipsToBounds(),
              view.superview() != nullptr,
              SuperviewMap::of(view)};
    const bool belowLast = steps_.empty() ? !step.mapsUp : view.superview() == steps_.back().view;
    if (!belowLast) {
        step.inRoot = view.convert(view.bounds(), nullptr);
    } else {
        const CGRect bounds = view.bounds();
        const CGPoint a = toRoot(step, {bounds.minX(), bounds.minY()});
        const CGPoint b = toRoot(step, {bounds.maxX(), bounds.maxY()});
        step.inRoot = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    steps_.push_back(step);
}

// Up from the view: each ancestor must be shown, and the view's rectangle is cut to every
// clipping ancestor's and to the root's.
CGRect VisiblePath::visibleRect() const {
    if (steps_.empty())
        return {};
    const Step* const root = steps_.data();
    const Step* const last = root + steps_.size() - 1;
    CGRect visible = last->inRoot;
    for (const Step* step = last;; --step) {
        if (!step->shown)
            return {};
        if (step != last && (step->clips || step == root))
            visible = visible.intersection(step->inRoot);
        if (visible.isEmpty())
            return {};
        if (step == root)
            break;
    }
    if (last == root)
        visible = visible.intersection(last->view->bounds());
    return visible;
}

} // namespace platform::detail
