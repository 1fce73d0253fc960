/*
 * Draws a flat translucent fill, dark or light by style, in place of a blur, under a content view
 * kept at the size of its bounds.
 */
#include "platform/uikit/UIVisualEffectView.hpp"

#include "platform/uikit/RenderContext.hpp"

namespace platform {

UIVisualEffectView::UIVisualEffectView(std::optional<UIBlurEffect> effect)
    : UIView(CGRect{}), effect_(effect) {
    contentView_ = std::make_shared<UIView>();
    addSubview(contentView_);
}

void UIVisualEffectView::layoutSubviews() {
    UIView::layoutSubviews();
    contentView_->setFrame(bounds());
}

void UIVisualEffectView::renderContent(RenderContext& context) {
    // With no effect set, this view paints nothing of its own.
    if (!effect_)
        return;
    bool dark = effect_->style == UIBlurEffectStyle::dark;
    context.fillRect(bounds(), dark ? UIColor::white(0.1, 0.7) : UIColor::white(0.97, 0.7));
}

} // namespace platform
