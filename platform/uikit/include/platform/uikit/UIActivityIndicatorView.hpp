/*
 * A spinner view whose start and stop calls work with two flags, one for whether it is animating
 * and one for whether it hides when stopped. Its size comes from intrinsicContentSize alone, and
 * renderContent paints it when a screenshot is taken.
 */
#pragma once

#include "platform/uikit/UIView.hpp"

namespace platform {

enum class UIActivityIndicatorViewStyle { medium, large, white, whiteLarge, gray };

// A spinner. It hides itself when stopped unless told otherwise.
class UIActivityIndicatorView : public UIView {
public:
    explicit UIActivityIndicatorView(
        UIActivityIndicatorViewStyle style = UIActivityIndicatorViewStyle::medium);
    explicit UIActivityIndicatorView(const CGRect& frame);
    explicit UIActivityIndicatorView(const NSCoder& coder);

    UIActivityIndicatorViewStyle style() const { return style_; }
    void setStyle(UIActivityIndicatorViewStyle style);
    const UIColor& color() const { return color_; }
    void setColor(UIColor color) { color_ = color; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);
    bool isAnimating() const { return animating_; }
    void startAnimating();
    void stopAnimating();

    CGSize intrinsicContentSize() const override;
    // The offered size is ignored, so a caller that passes a smaller box still gets the intrinsic
    // size back.
    CGSize sizeThatFits(CGSize size) const override { return ((void)size, intrinsicContentSize()); }
    void renderContent(RenderContext& context) override;

private:
    // Has no initialiser, so each constructor must set it.
    UIActivityIndicatorViewStyle style_;
    UIColor color_;
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
};

} // namespace platform
