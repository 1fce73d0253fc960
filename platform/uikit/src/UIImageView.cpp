/*
 * Shows an image inside a view and works out the rectangle it is drawn in from the bounds and
 * content mode. Layout sizes come from the normal image alone, while drawing may pick the
 * highlighted one. User interaction is switched off in each constructor.
 */
#include "platform/uikit/UIImageView.hpp"

#include "platform/uikit/RenderContext.hpp"

#include <algorithm>

namespace platform {

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
}

UIImageView::UIImageView(const NSCoder& coder) : UIView(coder) {
    setUserInteractionEnabled(false);
}

UIImageView::UIImageView(UIImagePtr image) : UIView(CGRect{}) {
    setUserInteractionEnabled(false);
    // The size must be read before the image pointer is moved into the member below.
    if (image)
        setFrame({0, 0, image->size().width, image->size().height});
    image_ = std::move(image);
}

void UIImageView::setImage(UIImagePtr image) {
    image_ = std::move(image);
    // The frame stays as it is; a new image changes only the intrinsic size and the drawing.
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

CGSize UIImageView::intrinsicContentSize() const {
    if (!image_)
        return {noIntrinsicMetric, noIntrinsicMetric};
    return image_->size();
}

CGSize UIImageView::sizeThatFits(CGSize size) const {
    (void)size;
    return image_ ? image_->size() : CGSize{};
}

void UIImageView::renderContent(RenderContext& context) {
    // A highlighted view without a highlighted image falls back to the normal one.
    const UIImagePtr& shown = highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
    if (!shown)
        return;
    CGRect b = bounds();
    CGSize s = shown->size();
    CGRect rect = b;
    // Guards the divisions below; an image with a zero side is drawn into the full bounds.
    if (s.width > 0 && s.height > 0) {
        switch (contentMode()) {
        case UIViewContentMode::scaleAspectFit:
        case UIViewContentMode::scaleAspectFill: {
            // For a 100 by 50 image in a 200 by 200 view the ratios are 2 and 4: fit draws 200 by
            // 100 starting at y 50, fill draws 400 by 200 starting at x -100.
            CGFloat fit = std::min(b.width() / s.width, b.height() / s.height);
            CGFloat fill = std::max(b.width() / s.width, b.height() / s.height);
            CGFloat scale = contentMode() == UIViewContentMode::scaleAspectFit ? fit : fill;
            CGSize shownSize{s.width * scale, s.height * scale};
            rect = {b.midX() - shownSize.width / 2, b.midY() - shownSize.height / 2, shownSize.width,
                    shownSize.height};
            break;
        }
        case UIViewContentMode::center:
            rect = {b.midX() - s.width / 2, b.midY() - s.height / 2, s.width, s.height};
            break;
        // Any other mode stretches the image to the bounds.
        default:
            break;
        }
    }
    context.drawImage(*shown, rect, tintColor());
}

} // namespace platform
