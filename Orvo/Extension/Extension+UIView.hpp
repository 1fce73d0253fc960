#pragma once

#include "platform/uikit/CALayer.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIView.hpp"

#include <functional>
#include <optional>

namespace orvo {

// Tags reserved across the app.
inline constexpr int loadingOverlayTag = 88;   // the indicator laid over a view while it loads
inline constexpr int statusBarViewTag = 38482; // the coloured view behind the status bar

// Layer properties that interface files set on any view.
platform::CGFloat cornerRadiusV(const platform::UIView& view);
// Also clips to the rounded bounds when the radius is above 0.
void setCornerRadiusV(platform::UIView& view, platform::CGFloat radius);
platform::CGFloat borderWidthV(const platform::UIView& view);
void setBorderWidthV(platform::UIView& view, platform::CGFloat width);
// None when the layer has no border colour.
std::optional<platform::UIColor> borderColorV(const platform::UIView& view);
void setBorderColorV(platform::UIView& view, std::optional<platform::UIColor> color);

// Masks the view to a rectangle over its current bounds with only `corners` rounded (a set of
// platform::UIRectCorner). The mask keeps those bounds: call again after a size change.
void roundCorners(platform::UIView& view, unsigned corners, platform::CGFloat radius);
// A border of `color` and `width`, rounded by `radius`; the view ends up clipping.
void setBorder(platform::UIView& view, platform::CGColor color, platform::CGFloat width,
               platform::CGFloat radius);

// The round avatar frame: corner radius half the current frame width (taken once; a later size
// change doesn't update it), clipping on, a 1-point white outline.
void makeCircleWithWhiteBorder(platform::UIView& view);

// Fades the view in from alpha 0 (unhiding it); the completion gets the animation's own
// finished flag.
void fadeIn(platform::UIView& view, double duration = 0.2, double delay = 0,
            std::function<void(bool)> completion = {});
// Fades the view out from alpha 1; at the end the view is hidden and the completion is told
// true, also when the animation was cut short.
void fadeOut(platform::UIView& view, double duration = 0.2, double delay = 0,
             std::function<void(bool)> completion = {});

// Lays a spinning indicator (tag 88) over the whole view, which then takes the touches; hiding
// removes it and lets touches pass through the view again.
void showLoading(platform::UIView& view, bool show);

// Pins the view's leading and trailing edges and its safe-area top and bottom to its
// superview's, plus the constants as given. Without a superview it only stops the view's
// autoresizing mask from turning into constraints.
void pinToSuperviewSafeArea(platform::UIView& view, platform::CGFloat leading = 0,
                            platform::CGFloat trailing = 0, platform::CGFloat top = 0,
                            platform::CGFloat bottom = 0);

// Moves the layer's anchor point (unit coordinates) without moving the view on screen.
void setAnchorPoint(platform::UIView& view, platform::CGPoint anchorPoint);

// A shadow of `color` at `alpha`, offset by (x, y), blurred by `blur`; a non-zero `spread` grows
// the shadow's rectangle beyond the layer's bounds on every side.
void dropShadow(platform::CALayer& layer, platform::UIColor color = platform::UIColor::black(),
                float alpha = 0.5f, platform::CGFloat x = 0, platform::CGFloat y = 2,
                platform::CGFloat blur = 4, platform::CGFloat spread = 0);

// The content size reaches from the origin to the far edges of the subviews (0 by 0 with none).
void fitContentSizeToSubviews(platform::UIScrollView& scrollView);

// The view behind the status bar of the key window, made on first use (tag 38482); none when
// there is no key window or its scene has no status bar.
platform::UIView* statusBarView(platform::UIApplication& application);

} // namespace orvo
