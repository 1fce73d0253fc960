#pragma once

#include "platform/uikit/Geometry.hpp"

#include <string>
#include <vector>

namespace platform {

class UIView;
class UIWindow;

// What a person can see: views that are not hidden, not fully transparent, and at least partly
// inside their window and every clipping ancestor.
class ViewQuery {
public:
    // The visible views of `root`'s tree in drawing order (back to front).
    static std::vector<UIView*> visibleViews(UIView& root);
    // The visible windows of the application, back to front (window level, then order shown); none
    // behind a window that fills the screen with opaque paint (what it hides takes no touch either).
    static std::vector<UIWindow*> visibleWindows();
    // The front-most visible view whose displayed text equals `query`, or, for "#name", whose
    // accessibility identifier is "name"; across the visible windows.
    static UIView* find(const std::string& query);
    // Every visible view that `find` would consider, back to front.
    static std::vector<UIView*> findAll(const std::string& query);
    // The part of `view` a person sees, in window coordinates (empty when none).
    static CGRect visibleRect(const UIView& view);
    // Whether the view itself is drawn: not hidden and not fully transparent.
    static bool isShown(const UIView& view);
};

} // namespace platform
