/*
 * Places the subviews of a container that are laid out by constraints. It does not solve a system
 * of equations but passes known values along one constraint at a time until nothing changes.
 * Solver collects the subviews and constraints, runs passes over them and writes the frames at the
 * end. Each subview has a horizontal and a vertical Axis, and the first value fixed on an axis
 * stays, so the order of constraints and passes decides which one wins.
 */
#include "LayoutResolver.hpp"

#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UIView.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

// One axis of a view being solved: any two of its four values fix the other two.
struct Axis {
    // min is the left or top edge, max the right or bottom one, in the container's coordinates.
    std::optional<CGFloat> min, max, size, center;

    bool resolved() const { return known() >= 2; }
    int known() const {
        return int(min.has_value()) + int(max.has_value()) + int(size.has_value()) + int(center.has_value());
    }
    // Fills in the missing values once two are known, and does nothing before that. With center 50
    // and size 20, min becomes 40 and max 60.
    void complete() {
        if (!resolved())
            return;
        // min comes first because the steps below build on it. In the last case center and max are
        // the known pair: 50 and 60 give 2 * 50 - 60 = 40.
        if (!min) {
            if (max && size)
                min = *max - *size;
            else if (center && size)
                min = *center - *size / 2;
            else
                min = 2 * *center - *max;
        }
        if (!size)
            size = max ? *max - *min : 2 * (*center - *min);
        if (!max)
            max = *min + *size;
        if (!center)
            center = *min + *size / 2;
    }
    // The caller picks the axis: left and top both read min here. An unknown value gives nullopt.
    std::optional<CGFloat> get(NSLayoutAttribute attribute) {
        complete();
        switch (attribute) {
        case NSLayoutAttribute::left:
        case NSLayoutAttribute::leading:
        case NSLayoutAttribute::top:
            return min;
        case NSLayoutAttribute::right:
        case NSLayoutAttribute::trailing:
        case NSLayoutAttribute::bottom:
            return max;
        case NSLayoutAttribute::width:
        case NSLayoutAttribute::height:
            return size;
        case NSLayoutAttribute::centerX:
        case NSLayoutAttribute::centerY:
            return center;
        case NSLayoutAttribute::none:
            break;
        }
        return std::nullopt;
    }
    // False when the value was already fixed.
    bool set(NSLayoutAttribute attribute, CGFloat value) {
        // The first value wins and a later, conflicting one is refused. An accepted value adds to
        // what is known, at most two per axis, which is what makes the solver's loops end.
        if (resolved() || get(attribute))
            return false;
        switch (attribute) {
        case NSLayoutAttribute::left:
        case NSLayoutAttribute::leading:
        case NSLayoutAttribute::top:
            min = value;
            break;
        case NSLayoutAttribute::right:
        case NSLayoutAttribute::trailing:
        case NSLayoutAttribute::bottom:
            max = value;
            break;
        case NSLayoutAttribute::width:
        case NSLayoutAttribute::height:
            // A negative length becomes zero, so that max does not end up before min.
            size = std::max<CGFloat>(0, value);
            break;
        case NSLayoutAttribute::centerX:
        case NSLayoutAttribute::centerY:
            center = value;
            break;
        case NSLayoutAttribute::none:
            return false;
        }
        complete();
        return true;
    }
};

// All the rest, including none, counts as vertical.
bool isHorizontal(NSLayoutAttribute a) {
    return a == NSLayoutAttribute::left || a == NSLayoutAttribute::right || a == NSLayoutAttribute::leading ||
           a == NSLayoutAttribute::trailing || a == NSLayoutAttribute::width ||
           a == NSLayoutAttribute::centerX;
}

CGFloat valueOfRect(const CGRect& r, NSLayoutAttribute a) {
    switch (a) {
    case NSLayoutAttribute::left:
    case NSLayoutAttribute::leading:
        return r.minX();
    case NSLayoutAttribute::right:
    case NSLayoutAttribute::trailing:
        return r.maxX();
    case NSLayoutAttribute::top:
        return r.minY();
    case NSLayoutAttribute::bottom:
        return r.maxY();
    case NSLayoutAttribute::width:
        return r.width();
    case NSLayoutAttribute::height:
        return r.height();
    case NSLayoutAttribute::centerX:
        return r.midX();
    case NSLayoutAttribute::centerY:
        return r.midY();
    case NSLayoutAttribute::none:
        break;
    }
    return 0;
}

// Serves one container and one solve. It holds plain pointers to the views and constraints, so
// these must stay alive until solve() returns.
class Solver {
public:
    explicit Solver(UIView& container) : container_(container) {
        for (const auto& sub : container.subviews())
            if (!sub->translatesAutoresizingMaskIntoConstraints()) {
                // The lookup itself inserts a pair of empty axes. Being in this map is what marks
                // a view as still to be placed.
                unknowns_[sub.get()];
                order_.push_back(sub.get());
            }
        // Nothing to place: solve() ends at once, and the constraints are not needed.
        if (order_.empty())
            return;
        // A constraint is kept by both of its views: each is taken once, in the order met.
        std::vector<const NSLayoutConstraint*> seen;
        // `seen` is sorted by address for the binary search, while constraints_ keeps the order
        // met, which does not depend on addresses.
        auto gather = [&](const UIView& view) {
            for (const auto& c : view.constraints()) {
                const auto at = std::lower_bound(seen.begin(), seen.end(), c.get());
                if (at != seen.end() && *at == c.get())
                    continue;
                seen.insert(at, c.get());
                constraints_.push_back(c.get());
            }
        };
        gather(container);
        for (UIView* view : order_)
            gather(*view);
        // Within a pass a higher priority comes first and so fixes a contested value. The stable
        // sort leaves equal priorities in the order met.
        std::stable_sort(constraints_.begin(), constraints_.end(),
                         [](const auto* a, const auto* b) { return a->priority() > b->priority(); });
    }

    void solve() {
        if (unknowns_.empty())
            return;
        // One pass can supply a value that an earlier constraint in the list was waiting for, so
        // equalities repeat until a pass changes nothing.
        while (pass(false)) {
        }
        // Open sizes take the views' intrinsic sizes, then inequalities settle what is left.
        while (intrinsicSizes() || pass(true)) {
            while (pass(false)) {
            }
        }
        apply();
    }

private:
    // A subview's guide stands for the subview itself while it is being placed (see value()), so
    // constraints on the guide place the subview.
    Axis* axisOf(const LayoutItem& item, NSLayoutAttribute a) {
        UIView* view = item.guide ? &item.guide->owningView() : item.view;
        auto it = unknowns_.find(view);
        // Null for the container and for views that are not being placed: their values can be read
        // but not assigned.
        if (it == unknowns_.end())
            return nullptr;
        return isHorizontal(a) ? &it->second.first : &it->second.second;
    }

    // The value of an attribute of an item in the container's coordinates, if known.
    std::optional<CGFloat> value(const LayoutItem& item, NSLayoutAttribute a) {
        if (Axis* axis = axisOf(item, a))
            return axis->get(a);
        if (item.guide) {
            UIView& owner = item.guide->owningView();
            CGRect frame = item.guide->layoutFrame();
            if (&owner == &container_)
                return valueOfRect(frame, a);
            auto it = unknowns_.find(&owner);
            if (it != unknowns_.end()) {
                // A subview's guide is taken as its frame while the subview is being placed.
                Axis& axis = isHorizontal(a) ? it->second.first : it->second.second;
                return axis.get(a);
            }
            return valueOfRect(placed(item.guide, owner, frame), a);
        }
        // The container's own edges start at zero, whatever its position in its superview.
        if (item.view == &container_)
            return valueOfRect(CGRect{0, 0, container_.bounds().width(), container_.bounds().height()}, a);
        // A sibling that is not being placed already has its frame in the container's coordinates.
        if (item.view->superview() == &container_)
            return valueOfRect(item.view->frame(), a);
        return valueOfRect(placed(item.view, *item.view, item.view->bounds()), a);
    }

    // `rect` of `view` in the container's coordinates, converted once a solve: nothing outside
    // the subviews being placed moves while they are solved, and every pass asks again.
    CGRect placed(const void* item, const UIView& view, const CGRect& rect) {
        // Items are told apart by address, and `rect` matters only on the first call for an item.
        for (const auto& [key, converted] : placedItems_)
            if (key == item)
                return converted;
        placedItems_.emplace_back(item, view.convert(rect, &container_));
        return placedItems_.back().second;
    }

    // False when the item is not being placed or the axis refuses the value, so neither counts as
    // progress.
    bool assign(const LayoutItem& item, NSLayoutAttribute a, CGFloat v) {
        Axis* axis = axisOf(item, a);
        return axis && axis->set(a, v);
    }

    // Goes once over the equalities or once over the inequalities and returns whether a value was
    // fixed. An inequality is applied as if it were an equality, and only to a value still
    // unknown: a width of at least 100 gives 100 when nothing else set it. Constraints with both
    // sides known are not checked.
    bool pass(bool inequalities) {
        bool progress = false;
        for (const NSLayoutConstraint* c : constraints_) {
            bool equality = c->relation() == NSLayoutRelation::equal;
            if (equality == inequalities)
                continue;
            const LayoutItem& first = c->firstItem();
            auto v1 = value(first, c->firstAttribute());
            if (!c->secondItem()) {
                if (!v1)
                    progress |= assign(first, c->firstAttribute(), c->constant());
                continue;
            }
            const LayoutItem& second = *c->secondItem();
            auto v2 = value(second, c->secondAttribute());
            // Works in either direction. With multiplier 0.5 and constant 10, a second value of
            // 200 gives 110, and a first value of 110 gives (110 - 10) / 0.5 = 200. A zero
            // multiplier cannot be turned round, and with both sides unknown the constraint waits
            // for a later pass.
            if (!v1 && v2)
                progress |= assign(first, c->firstAttribute(), *v2 * c->multiplier() + c->constant());
            else if (v1 && !v2 && c->multiplier() != 0)
                progress |= assign(second, c->secondAttribute(), (*v1 - c->constant()) / c->multiplier());
        }
        return progress;
    }

    // Offers each view's natural size to the lengths still open, in subview order, and returns
    // whether one was taken.
    bool intrinsicSizes() {
        bool progress = false;
        for (UIView* view : order_) {
            auto& axes = unknowns_[view];
            // Text that wraps is measured at the width this pass has given it.
            axes.first.complete();
            // A view whose lengths are both fixed is not asked: its answer would change nothing
            // (and a stack view's answer asks each of its views in turn).
            const bool widthOpen = !axes.first.resolved() && !axes.first.size;
            const bool heightOpen = !axes.second.resolved() && !axes.second.size;
            if (!widthOpen && !heightOpen)
                continue;
            // With the width fixed, the view answers for that width, so wrapped text gives its
            // height there. Otherwise both lengths come from the unconstrained size.
            CGSize intrinsic = axes.first.resolved() ? view->intrinsicContentSize(*axes.first.size)
                                                     : view->intrinsicContentSize();
            // A view without a natural length on this axis leaves it open for the inequalities.
            if (widthOpen && intrinsic.width != UIView::noIntrinsicMetric)
                progress |= axes.first.set(NSLayoutAttribute::width, intrinsic.width);
            if (heightOpen && intrinsic.height != UIView::noIntrinsicMetric)
                progress |= axes.second.set(NSLayoutAttribute::height, intrinsic.height);
        }
        return progress;
    }

    void apply() {
        for (UIView* view : order_) {
            auto& axes = unknowns_[view];
            CGRect current = view->frame();
            // What the constraints left open comes from the current frame. A known size keeps the
            // current origin; otherwise the current size is tried with the one value known. With
            // only max at 300 and a current width of 80, min becomes 220. Left and width stand for
            // min and size on both axes.
            auto finish = [](Axis& axis, CGFloat origin, CGFloat size) {
                if (!axis.resolved()) {
                    if (axis.size)
                        axis.set(NSLayoutAttribute::left, origin);
                    else
                        axis.set(NSLayoutAttribute::width, size);
                }
                // Reached when the axis had no value at all: one length does not resolve it, so it
                // keeps its current origin and size.
                if (!axis.resolved()) {
                    axis.min = origin;
                    axis.size = size;
                }
                axis.complete();
            };
            finish(axes.first, current.minX(), current.width());
            finish(axes.second, current.minY(), current.height());
            // finish() has filled both axes, so all four values are present.
            CGRect frame{*axes.first.min, *axes.second.min, *axes.first.size, *axes.second.size};
            // A view already in place gets no setFrame() call.
            if (frame != current)
                view->setFrame(frame);
        }
    }

    UIView& container_;
    // The first axis is horizontal, the second vertical.
    std::map<UIView*, std::pair<Axis, Axis>> unknowns_;
    // Subview order, used for iterating because the map is ordered by address.
    std::vector<UIView*> order_;
    std::vector<const NSLayoutConstraint*> constraints_;
    std::vector<std::pair<const void*, CGRect>> placedItems_;
};

} // namespace

// Builds a new solver for each call, so converted frames are not carried over to a later layout.
void LayoutResolver::resolveSubviews(UIView& container) {
    Solver(container).solve();
}

} // namespace platform
