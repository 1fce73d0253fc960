/*
 * Draws a spinner as an open arc and ties its visibility to whether it is animating. The style
 * decides both the intrinsic size and the default color, while the start and stop calls switch the
 * animating flag and the hidden state together. Views begin hidden and ignore touches, whichever
 * constructor makes them.
 */
#include "platform/uikit/UIActivityIndicatorView.hpp"

#include "platform/uikit/RenderContext.hpp"

#include <cmath>

namespace platform {
namespace {

bool isLarge(UIActivityIndicatorViewStyle style) {
    return style == UIActivityIndicatorViewStyle::large || style == UIActivityIndicatorViewStyle::whiteLarge;
}

UIColor defaultColor(UIActivityIndicatorViewStyle style) {
    switch (style) {
    case UIActivityIndicatorViewStyle::white:
    case UIActivityIndicatorViewStyle::whiteLarge:
        return UIColor::white();
    default:
        return UIColor::gray();
    }
}

} // namespace

UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style)
    : UIView(CGRect{}), style_(style), color_(defaultColor(style)) {
    // The base was built with an empty frame, so the size is taken from the style, which must
    // already be set.
    CGSize size = intrinsicContentSize();
    setFrame({0, 0, size.width, size.height});
    setHidden(true);
    setUserInteractionEnabled(false);
}

UIActivityIndicatorView::UIActivityIndicatorView(const CGRect& frame)
    : UIView(frame), style_(UIActivityIndicatorViewStyle::medium), color_(defaultColor(style_)) {
    setHidden(true);
    setUserInteractionEnabled(false);
}

UIActivityIndicatorView::UIActivityIndicatorView(const NSCoder& coder)
    : UIView(coder), style_(UIActivityIndicatorViewStyle::medium), color_(defaultColor(style_)) {
    setHidden(true);
    setUserInteractionEnabled(false);
}

void UIActivityIndicatorView::setStyle(UIActivityIndicatorViewStyle style) {
    style_ = style;
    // A change of style also replaces a color set earlier.
    color_ = defaultColor(style);
    invalidateIntrinsicContentSize();
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // Turning the option off does not reveal a stopped spinner; startAnimating does that.
    if (hides && !animating_)
        setHidden(true);
}

void UIActivityIndicatorView::startAnimating() {
    animating_ = true;
    setHidden(false);
}

void UIActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_)
        setHidden(true);
}

CGSize UIActivityIndicatorView::intrinsicContentSize() const {
    return isLarge(style_) ? CGSize{37, 37} : CGSize{20, 20};
}

void UIActivityIndicatorView::renderContent(RenderContext& context) {
    CGRect b = bounds();
    CGSize size = intrinsicContentSize();
    // The 2 point margin leaves room for the stroke. A medium spinner in a 20 by 20 view gets
    // radius 20 / 2 - 2 = 8, and a view 4 points high or less draws nothing.
    CGFloat radius = std::min({size.width, b.width(), b.height()}) / 2 - 2;
    if (radius <= 0)
        return;
    // The sweep of 1.5 pi covers three quarters of a circle, leaving the gap that makes it read as
    // a spinner.
    context.strokeArc({b.midX(), b.midY()}, radius, 0, 1.5 * M_PI, color_, isLarge(style_) ? 3 : 2);
}

} // namespace platform
