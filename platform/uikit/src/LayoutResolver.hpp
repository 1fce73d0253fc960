#pragma once

namespace platform {

class UIView;

// Resolves the active constraints of a view's subviews into their frames (see NSLayoutConstraint).
class LayoutResolver {
public:
    static void resolveSubviews(UIView& container);
};

} // namespace platform
