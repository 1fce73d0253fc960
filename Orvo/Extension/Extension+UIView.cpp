/*
 * Styles, animates, overlays and positions views, mostly by writing straight to their layers. The
 * two overlays, the loading indicator and the status bar view, are not remembered in variables: a
 * reserved tag marks each one, and a search of the view tree finds it again on the next call.
 * Geometry is read at the time of the call, so the helpers that compute frames, masks or shadow
 * paths need a view that is already laid out.
 */
#include "Extension/Extension+UIView.hpp"

#include "platform/uikit/CAShapeLayer.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UIWindow.hpp"

namespace orvo {

using namespace platform;

namespace {

// The first descendant (not the view itself) with the tag.
UIView* descendantWithTag(UIView& view, int tag) {
    // The search starts at the children because viewWithTag also tests the view it is called on;
    // each child's whole subtree is covered before the next child.
    for (const auto& subview : view.subviews())
        if (UIView* found = subview->viewWithTag(tag))
            return found;
    return nullptr;
}

} // namespace

CGFloat cornerRadiusV(const UIView& view) {
    return view.layer()->cornerRadius();
}

void setCornerRadiusV(UIView& view, CGFloat radius) {
    view.layer()->setCornerRadius(radius);
    // A radius of 0 also turns clipping off, even if something else had turned it on.
    view.layer()->setMasksToBounds(radius > 0);
}

CGFloat borderWidthV(const UIView& view) {
    return view.layer()->borderWidth();
}

void setBorderWidthV(UIView& view, CGFloat width) {
    view.layer()->setBorderWidth(width);
}

std::optional<UIColor> borderColorV(const UIView& view) {
    return view.layer()->borderColor();
}

void setBorderColorV(UIView& view, std::optional<UIColor> color) {
    view.layer()->setBorderColor(color);
}

void roundCorners(UIView& view, unsigned corners, CGFloat radius) {
    auto mask = CAShapeLayer::make();
    mask->path = UIBezierPath::roundedRect(view.bounds(), corners, {radius, radius});
    view.layer()->setMask(mask);
}

void setBorder(UIView& view, CGColor color, CGFloat width, CGFloat radius) {
    CALayer& layer = *view.layer();
    layer.setBorderWidth(width);
    layer.setMasksToBounds(false);
    layer.setBorderColor(color);
    layer.setCornerRadius(radius);
    // This sets the same flag as the layer's masksToBounds, so it has to come after the false
    // above for the view to end up clipping.
    view.setClipsToBounds(true);
}

void makeCircleWithWhiteBorder(UIView& view) {
    // A 40-point-wide view gets radius 20, which makes a circle only if the view is also 40 high.
    view.layer()->setCornerRadius(view.frame().size.width / 2);
    view.setClipsToBounds(true);
    view.layer()->setBorderWidth(1);
    view.layer()->setBorderColor(UIColor::white());
}

void fadeIn(UIView& view, double duration, double delay, std::function<void(bool)> completion) {
    view.setAlpha(0);
    // The weak reference lets the view go away during the delay or the animation; the block then
    // does nothing.
    WeakRef<UIView> weak(&view);
    UIView::animate(
        duration, delay, curveEaseIn,
        [weak] {
            if (UIView* v = weak.get()) {
                v->setHidden(false);
                v->setAlpha(1);
            }
        },
        std::move(completion));
}

void fadeOut(UIView& view, double duration, double delay, std::function<void(bool)> completion) {
    view.setHidden(false);
    view.setAlpha(1);
    WeakRef<UIView> weak(&view);
    UIView::animate(
        duration, delay, curveEaseIn,
        [weak] {
            if (UIView* v = weak.get())
                v->setAlpha(0);
        },
        [weak, completion = std::move(completion)](bool) {
            if (UIView* v = weak.get())
                v->setHidden(true);
            if (completion)
                completion(true);
        });
}

void showLoading(UIView& view, bool show) {
    // Finding an earlier indicator by its tag lets repeated show calls reuse it instead of
    // stacking new ones. A tagged view of another class counts as none.
    auto* indicator = dynamic_cast<UIActivityIndicatorView*>(descendantWithTag(view, loadingOverlayTag));
    if (!show) {
        if (indicator) {
            indicator->stopAnimating();
            indicator->removeFromSuperview();
        }
        // Interaction goes off even when no indicator was found, so a view that needs touches of
        // its own after loading must have it turned on again.
        view.setUserInteractionEnabled(false);
        return;
    }
    // Owns a new indicator until addSubview takes it over; the raw pointer alone would not keep it
    // alive.
    std::shared_ptr<UIActivityIndicatorView> made;
    if (!indicator) {
        made = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::gray);
        made->setTag(loadingOverlayTag);
        indicator = made.get();
    }
    indicator->setFrame({0, 0, view.frame().width(), view.frame().height()});
    indicator->setColor(UIColor::red());
    indicator->setBackgroundColor(UIColor::black().withAlphaComponent(0.66));
    indicator->startAnimating();
    indicator->setHidden(false);
    // An indicator that is already in place is added again, which brings it in front of subviews
    // added since.
    view.addSubview(made ? made : indicator->shared_from_this());
    view.setUserInteractionEnabled(true);
}

void pinToSuperviewSafeArea(UIView& view, CGFloat leading, CGFloat trailing, CGFloat top, CGFloat bottom) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    UIView* superview = view.superview();
    if (!superview)
        return;
    // The constants are offsets, not insets: in a left-to-right layout a trailing of 16 puts the
    // edge 16 points beyond the superview's, and -16 puts it 16 points inside. The same holds for
    // bottom.
    NSLayoutConstraint::activate({
        view.leadingAnchor().constraint(superview->leadingAnchor(), leading),
        view.trailingAnchor().constraint(superview->trailingAnchor(), trailing),
        view.safeAreaLayoutGuide().topAnchor().constraint(superview->safeAreaLayoutGuide().topAnchor(), top),
        view.safeAreaLayoutGuide().bottomAnchor().constraint(superview->safeAreaLayoutGuide().bottomAnchor(),
                                                             bottom),
    });
}

void setAnchorPoint(UIView& view, CGPoint anchorPoint) {
    CALayer& layer = *view.layer();
    CGPoint current = layer.anchorPoint();
    if (current == anchorPoint)
        return;
    CGRect b = view.bounds();
    CGAffineTransform t = view.transform();
    // Both anchors are turned into points of the untransformed bounds and then transformed, as the
    // layer's position is measured in its parent's space. For a 100 by 50 view without a
    // transform, going from (0.5, 0.5) to (0, 0) gives (0, 0) and (50, 25), so the position moves
    // by (-50, -25) and cancels the jump.
    CGPoint newPoint = t.apply(CGPoint{b.width() * anchorPoint.x, b.height() * anchorPoint.y});
    CGPoint oldPoint = t.apply(CGPoint{b.width() * current.x, b.height() * current.y});
    CGPoint position = layer.position();
    layer.setPosition({position.x + newPoint.x - oldPoint.x, position.y + newPoint.y - oldPoint.y});
    layer.setAnchorPoint(anchorPoint);
}

void dropShadow(CALayer& layer, UIColor color, float alpha, CGFloat x, CGFloat y, CGFloat blur,
                CGFloat spread) {
    layer.setShadowColor(color.cgColor());
    layer.setShadowOpacity(alpha);
    layer.setShadowOffset({x, y});
    layer.setShadowRadius(blur / 2);
    // Without a path the shadow follows the layer's own shape. With one it is a plain rectangle
    // fixed to the present bounds: a spread of 3 on a 100 by 40 layer gives 106 by 46, starting at
    // (-3, -3).
    if (spread == 0)
        layer.setShadowPath(std::nullopt);
    else
        layer.setShadowPath(UIBezierPath::rect(layer.bounds().insetBy(-spread, -spread)));
}

void fitContentSizeToSubviews(UIScrollView& scrollView) {
    CGRect area;
    for (const auto& subview : scrollView.subviews())
        area = area.unionWith(subview->frame());
    scrollView.setContentSize(area.size);
}

UIView* statusBarView(UIApplication& application) {
    UIWindow* window = application.keyWindow();
    if (!window)
        return nullptr;
    if (UIView* existing = descendantWithTag(*window, statusBarViewTag))
        return existing;
    UIWindowScene* scene = window->windowScene();
    const UIStatusBarManager* manager = scene ? scene->statusBarManager() : nullptr;
    if (!manager)
        return nullptr;
    auto view = std::make_shared<UIView>(manager->statusBarFrame);
    // The tag is what lets the next call find this view instead of adding a second one.
    view->setTag(statusBarViewTag);
    window->addSubview(view);
    // The window now owns the view, so the plain pointer is valid only while the view stays in the
    // tree.
    return view.get();
}

} // namespace orvo
