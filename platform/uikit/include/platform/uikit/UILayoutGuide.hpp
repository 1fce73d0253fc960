#pragma once

#include "platform/uikit/Geometry.hpp"

namespace platform {

class UIView;
class NSLayoutXAxisAnchor;
class NSLayoutYAxisAnchor;
class NSLayoutDimension;

// A rectangle in a view that constraints can refer to. Each view has one: its safe-area guide,
// the view's bounds inset by its safe-area insets.
class UILayoutGuide {
public:
    explicit UILayoutGuide(UIView& owningView) : owningView_(owningView) {}
    UILayoutGuide(const UILayoutGuide&) = delete;
    UILayoutGuide& operator=(const UILayoutGuide&) = delete;

    UIView& owningView() const { return owningView_; }
    // In the owning view's coordinates.
    CGRect layoutFrame() const;

    NSLayoutXAxisAnchor leadingAnchor();
    NSLayoutXAxisAnchor trailingAnchor();
    NSLayoutXAxisAnchor leftAnchor();
    NSLayoutXAxisAnchor rightAnchor();
    NSLayoutXAxisAnchor centerXAnchor();
    NSLayoutYAxisAnchor topAnchor();
    NSLayoutYAxisAnchor bottomAnchor();
    NSLayoutYAxisAnchor centerYAnchor();
    NSLayoutDimension widthAnchor();
    NSLayoutDimension heightAnchor();

private:
    UIView& owningView_;
};

} // namespace platform
