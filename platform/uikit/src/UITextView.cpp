#include "platform/uikit/UITextView.hpp"

#include "TextEngine.hpp"
#include "platform/uikit/RenderContext.hpp"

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

void UITextView::setDelegate(UITextViewDelegate* delegate) {
    textDelegate_ = delegate;
    UIScrollView::setDelegate(delegate);
}

bool UITextView::becomeFirstResponder() {
    if (editing_)
        return true;
    if (!canBecomeFirstResponder() || !window())
        return false;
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

void UITextView::renderContent(RenderContext& context) {
    TextStyle style;
    style.font = font_;
    style.color = textColor_;
    style.alignment = alignment_;
    style.numberOfLines = 0;
    CGRect rect = CGRect{{0, 0}, contentSize().height > bounds().height() ? contentSize() : bounds().size}
                      .inset(textContainerInset_)
                      .insetBy(5, 0);
    context.drawText(attributedText_ ? *attributedText_ : NSAttributedString(text_), style, rect);
}

} // namespace platform
