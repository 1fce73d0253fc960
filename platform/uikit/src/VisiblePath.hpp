#pragma once

#include "SuperviewMap.hpp"
#include "platform/uikit/Geometry.hpp"

#include <vector>

namespace platform {
class UIView;
}

namespace platform::detail {

// The views from a root down to the one being looked at, each with its bounds in root
// coordinates. A walk down a tree pushes each view as it enters it and pops it as it leaves, so
// the visible part of every view comes from bounds converted once, and each ancestor's layer is
// read once for every view below it instead of again for each (nothing on the path changes while
// it is walked). The rectangles and their
// intersections are the same, in the same order, as for a view looked at on its own.
class VisiblePath {
public:
    // The path down to `view`, which the path then ends in.
    static VisiblePath to(const UIView& view);
    // The path down to `view`'s superview: `push(view)` goes on from there.
    static VisiblePath above(const UIView& view);

    void push(const UIView& view);
    void pop() { steps_.pop_back(); }

    // The part of the last view pushed that a person sees, in root coordinates (empty when none).
    CGRect visibleRect() const;

private:
    struct Step {
        const UIView* view;
        CGRect inRoot;
        bool shown;
        bool clips;
        // Into the superview's coordinates; a view without a superview is the root and maps
        // nowhere.
        bool mapsUp;
        SuperviewMap map;
    };
    CGPoint toRoot(const Step& step, CGPoint p) const;

    std::vector<Step> steps_;
};

} // namespace platform::detail
