/*
 * Provides an editable, scrollable text area whose links can be tapped. Edits need an active
 * editing state and the delegate's consent, and they replace the plain string while dropping its
 * styled form. Drawing and link lookup share the same text, style and rectangle helpers, so a
 * point on screen maps to the character drawn there; changing one of them alone would break that
 * match.
 */
#include "platform/uikit/UITextView.hpp"

#include "TextEngine.hpp"
#include "platform/uikit/RenderContext.hpp"
#include "platform/uikit/UIApplication.hpp"

namespace platform {

UITextView::UITextView(const CGRect& frame) : UIScrollView(frame) {}

UITextView::UITextView(const NSCoder& coder) : UIScrollView(coder) {}

void UITextView::setText(std::string text) {
    text_ = std::move(text);
    attributedText_.reset();
    setNeedsLayout();
}

void UITextView::setAttributedText(std::optional<NSAttributedString> text) {
    text_ = text ? text->string() : std::string();
    attributedText_ = std::move(text);
    setNeedsLayout();
}

// The pointer is stored twice: here with its text view type for the editing callbacks, and in the
// base class for its own use.
void UITextView::setDelegate(UITextViewDelegate* delegate) {
    textDelegate_ = delegate;
    UIScrollView::setDelegate(delegate);
}

bool UITextView::becomeFirstResponder() {
    if (editing_)
        return true;
    if (!canBecomeFirstResponder() || !window())
        return false;
    // The delegate is asked before the base class takes the responder role, so a refusal leaves
    // the current first responder alone.
    if (UITextViewDelegate* d = textDelegate_.get(); d && !d->textViewShouldBeginEditing(*this))
        return false;
    if (!UIScrollView::becomeFirstResponder())
        return false;
    editing_ = true;
    if (UITextViewDelegate* d = textDelegate_.get())
        d->textViewDidBeginEditing(*this);
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!editing_)
        return UIScrollView::resignFirstResponder();
    if (UITextViewDelegate* d = textDelegate_.get(); d && !d->textViewShouldEndEditing(*this))
        return false;
    UIScrollView::resignFirstResponder();
    editing_ = false;
    if (UITextViewDelegate* d = textDelegate_.get())
        d->textViewDidEndEditing(*this);
    return true;
}

// The common path for typing and deleting. The delegate sees the change before it happens and can
// refuse it, and hears of it again once the text is in place.
void UITextView::replace(TextRange range, const std::string& replacement) {
    if (!editing_)
        return;
    if (UITextViewDelegate* d = textDelegate_.get(); d && !d->shouldChangeText(*this, range, replacement))
        return;
    text_ = range.applied(text_, replacement);
    attributedText_.reset();
    setNeedsLayout();
    if (UITextViewDelegate* d = textDelegate_.get())
        d->textViewDidChange(*this);
}

void UITextView::insertText(const std::string& text) {
    replace({text_.size(), 0}, text);
}

void UITextView::deleteBackward() {
    std::size_t length = lastCharacterLength(text_);
    if (length > 0)
        replace({text_.size() - length, length}, "");
}

CGSize UITextView::sizeThatFits(CGSize size) const {
    TextStyle style;
    style.font = font_;
    style.numberOfLines = 0;
    // The 10 matches the 5 on each side that textRect takes off, so text is measured at the width
    // it is drawn in. With no left or right container inset, a width of 200 wraps at 190.
    CGFloat width = size.width - textContainerInset_.left - textContainerInset_.right - 10;
    NSAttributedString shown = attributedText_ ? *attributedText_ : NSAttributedString(text_);
    CGSize text = detail::TextEngine::shared().measure(shown, style, width > 0 ? width : 0);
    return {size.width > 0 ? size.width : text.width + 10,
            text.height + textContainerInset_.top + textContainerInset_.bottom};
}

std::optional<std::string> UITextView::displayedText() const {
    if (text_.empty())
        return std::nullopt;
    return text_;
}

NSAttributedString UITextView::shownText() const {
    return attributedText_ ? *attributedText_ : NSAttributedString(text_);
}

// Works in content coordinates: the area is the content size once that is taller than the view,
// and the view's own size otherwise.
CGRect UITextView::textRect() const {
    return CGRect{{0, 0}, contentSize().height > bounds().height() ? contentSize() : bounds().size}
        .inset(textContainerInset_)
        .insetBy(5, 0);
}

TextStyle UITextView::textStyle() const {
    TextStyle style;
    style.font = font_;
    style.color = textColor_;
    style.alignment = alignment_;
    style.numberOfLines = 0;
    return style;
}

void UITextView::renderContent(RenderContext& context) {
    context.drawText(shownText(), textStyle(), textRect());
}

std::optional<UITextView::Link> UITextView::linkAt(CGPoint point) const {
    const NSAttributedString shown = shownText();
    const CGRect rect = textRect();
    // The engine expects a point relative to the text, so the origin of the text rectangle is
    // subtracted.
    auto index = detail::TextEngine::shared().indexAt(shown, textStyle(), rect.width(),
                                                      {point.x - rect.minX(), point.y - rect.minY()});
    if (!index)
        return std::nullopt;
    std::size_t start = 0;
    for (const auto& run : shown.runs()) {
        const std::size_t end = start + run.text.size();
        // Runs are half-open byte ranges. With runs "See " and "terms", the second covers 4 up to
        // 9, so index 6 falls in it and a link there gets the range {4, 5}.
        if (*index >= start && *index < end) {
            if (!run.attributes.link)
                return std::nullopt;
            return Link{*run.attributes.link, TextRange{start, run.text.size()}};
        }
        start = end;
    }
    return std::nullopt;
}

// Finds the first link run whose text matches exactly and returns the middle of its first
// character. A single character avoids the gap that the middle of a link wrapped over two lines
// could fall into.
std::optional<CGPoint> UITextView::linkPoint(const std::string& text) const {
    const NSAttributedString shown = shownText();
    const CGRect rect = textRect();
    std::size_t start = 0;
    for (const auto& run : shown.runs()) {
        if (run.attributes.link && run.text == text) {
            CGRect box = detail::TextEngine::shared().characterRect(shown, textStyle(), rect.width(), start);
            return CGPoint{rect.minX() + box.midX(), rect.minY() + box.midY()};
        }
        start += run.text.size();
    }
    return std::nullopt;
}

// Returns true whenever a link was hit, even if the delegate declined to have it opened. Without a
// delegate the link is opened directly.
bool UITextView::tapLink(CGPoint point) {
    if (!selectable_)
        return false;
    auto link = linkAt(point);
    if (!link)
        return false;
    UITextViewDelegate* d = textDelegate_.get();
    if (!d || d->shouldInteractWithURL(*this, link->url, link->range))
        UIApplication::shared().open(link->url);
    return true;
}

} // namespace platform
