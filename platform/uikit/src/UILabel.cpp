/*
 * Draws text in a view and reports the size it needs. Setters that affect measurement go through
 * textChanged(), which drops cached sizes and asks for new layout and drawing; colour and
 * alignment only ask for drawing. Sizes come from measuredSize(), which asks the shared text
 * engine when the cache has no answer, and drawing uses the same measurement to centre the text
 * vertically.
 */
#include "platform/uikit/UILabel.hpp"

#include "TextEngine.hpp"
#include "platform/uikit/RenderContext.hpp"

#include <algorithm>

namespace platform {

UILabel::UILabel(const CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
}

UILabel::UILabel(const NSCoder& coder) : UIView(coder) {
    setUserInteractionEnabled(false);
}

void UILabel::textChanged() {
    // The cache key holds neither text nor font, so old sizes would be returned if this were not
    // cleared.
    sizes_.clear();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UILabel::setText(std::string text) {
    text_ = std::move(text);
    attributedText_.reset();
    textChanged();
}

void UILabel::setAttributedText(std::optional<NSAttributedString> text) {
    // The plain text mirrors the attributed string and must be copied out before the move on the
    // next line.
    text_ = text ? text->string() : std::string();
    attributedText_ = std::move(text);
    textChanged();
}

void UILabel::setFont(UIFont font) {
    font_ = std::move(font);
    textChanged();
}

void UILabel::setTextColor(UIColor color) {
    textColor_ = color;
    setNeedsDisplay();
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void UILabel::setNumberOfLines(int lines) {
    numberOfLines_ = lines;
    textChanged();
}

void UILabel::setPreferredMaxLayoutWidth(CGFloat width) {
    preferredMaxLayoutWidth_ = width;
    // The cached sizes can stay, since the width is part of their key.
    invalidateIntrinsicContentSize();
}

NSAttributedString UILabel::textToDraw() const {
    return attributedText_ ? *attributedText_ : NSAttributedString(text_);
}

TextStyle UILabel::textStyle() const {
    TextStyle style;
    style.font = font_;
    // A disabled label is drawn at half its alpha, so 0.8 becomes 0.4.
    style.color = enabled_ ? textColor_ : textColor_.withAlphaComponent(textColor_.alpha() * 0.5);
    style.alignment = alignment_;
    style.numberOfLines = numberOfLines_;
    style.lineBreakMode = lineBreakMode_;
    return style;
}

CGSize UILabel::measuredSize(CGFloat width, int lines) const {
    // The key must cover whatever varies without a call to textChanged(): width, line count, break
    // mode and alignment.
    return sizes_.sizeFor({width, lines, lineBreakMode_, alignment_}, [&] {
        TextStyle style = textStyle();
        style.numberOfLines = lines;
        return detail::TextEngine::shared().measure(textToDraw(), style, width);
    });
}

CGRect UILabel::textRect(const CGRect& bounds, int lines) const {
    CGFloat width = bounds.width() > 0 ? bounds.width() : 0;
    // A single line is measured with width 0, so that the bounds do not influence the measurement;
    // the resulting width is cut to the bounds afterwards.
    if (lines == 1)
        width = 0;
    CGSize size = measuredSize(width, lines);
    if (bounds.width() > 0)
        size.width = std::min(size.width, bounds.width());
    return {bounds.origin, size};
}

void UILabel::drawText(const CGRect& rect) {
    RenderContext* context = RenderContext::current();
    if (!context)
        return;
    CGRect used = textRect(rect, numberOfLines_);
    // Text 20 high in a rectangle 40 high starts 10 below its top; text taller than the rectangle
    // starts at the top and its height is cut.
    CGFloat y = rect.minY() + std::max<CGFloat>(0, (rect.height() - used.height()) / 2);
    context->drawText(textToDraw(), textStyle(),
                      {rect.minX(), y, rect.width(), std::min(used.height(), rect.height())});
}

CGSize UILabel::sizeThatFits(CGSize size) const {
    CGFloat width = numberOfLines_ == 1 ? 0 : size.width;
    return measuredSize(width > 0 ? width : 0, numberOfLines_);
}

CGSize UILabel::intrinsicContentSize() const {
    CGFloat width = 0;
    if (numberOfLines_ != 1)
        width = preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : bounds().width();
    // With several lines the height depends on the width, so the preferred width is used if set,
    // otherwise the current bounds.
    return measuredSize(width, numberOfLines_);
}

CGSize UILabel::intrinsicContentSize(CGFloat width) const {
    // The offered width matters only to a multi-line label with no preferred width of its own.
    if (numberOfLines_ == 1 || preferredMaxLayoutWidth_ > 0 || width <= 0)
        return intrinsicContentSize();
    return measuredSize(width, numberOfLines_);
}

std::optional<std::string> UILabel::displayedText() const {
    if (text_.empty())
        return std::nullopt;
    return text_;
}

void UILabel::renderContent(RenderContext& context) {
    (void)context;
    // Drawing goes through drawText(), which takes the current context rather than the parameter
    // and draws nothing if there is none.
    drawText(bounds());
}

} // namespace platform
