#pragma once

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/TextRange.hpp"
#include "platform/uikit/TextStyle.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"

#include <optional>
#include <string>

namespace platform {

class UITextView;

// Every operation has the phone's default (allow, do nothing).
class UITextViewDelegate : public UIScrollViewDelegate {
public:
    virtual bool textViewShouldBeginEditing(UITextView& view) { return ((void)view, true); }
    virtual void textViewDidBeginEditing(UITextView& view) { (void)view; }
    virtual bool textViewShouldEndEditing(UITextView& view) { return ((void)view, true); }
    virtual void textViewDidEndEditing(UITextView& view) { (void)view; }
    virtual bool shouldChangeText(UITextView& view, TextRange range, const std::string& replacement) {
        return ((void)view, (void)range, (void)replacement, true);
    }
    virtual void textViewDidChange(UITextView& view) { (void)view; }
    // A person taps a link of the text (a run with a `link` attribute) at `range`; answering true
    // lets the system open the address.
    virtual bool shouldInteractWithURL(UITextView& view, const std::string& url, TextRange range) {
        return ((void)view, (void)url, (void)range, true);
    }
};

// Multi-line text, editable or not. Typing works as in UITextField: only while first responder,
// offered to the delegate, reported with did-change.
class UITextView : public UIScrollView {
public:
    explicit UITextView(const CGRect& frame = {});
    explicit UITextView(const NSCoder& coder);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::optional<NSAttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<NSAttributedString> text);
    const UIFont& font() const { return font_; }
    void setFont(UIFont font) { font_ = std::move(font); }
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(UIColor color) { textColor_ = color; }
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment) { alignment_ = alignment; }
    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    UIEdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(UIEdgeInsets inset) { textContainerInset_ = inset; }

    UITextViewDelegate* delegate() const { return textDelegate_.get(); }
    void setDelegate(UITextViewDelegate* delegate);

    bool isEditing() const { return editing_; }
    void insertText(const std::string& text);
    void deleteBackward();

    bool canBecomeFirstResponder() const override { return editable_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    // The link drawn at `point` (the view's coordinates), with its range in the text.
    struct Link {
        std::string url;
        TextRange range;
    };
    std::optional<Link> linkAt(CGPoint point) const;
    // Where the first character of the link run showing `text` is drawn (the view's coordinates).
    std::optional<CGPoint> linkPoint(const std::string& text) const;
    // A tap at `point` on a selectable text view: a link there goes to the delegate and, when it
    // agrees, to the application to open. False when no link is there.
    bool tapLink(CGPoint point);

    CGSize sizeThatFits(CGSize size) const override;
    std::optional<std::string> displayedText() const override;
    void renderContent(RenderContext& context) override;

private:
    void replace(TextRange range, const std::string& replacement);
    NSAttributedString shownText() const;
    CGRect textRect() const;
    TextStyle textStyle() const;

    std::string text_;
    std::optional<NSAttributedString> attributedText_;
    UIFont font_ = UIFont::systemFont(12);
    UIColor textColor_ = UIColor::black();
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    bool editable_ = true;
    bool selectable_ = true;
    UIEdgeInsets textContainerInset_{8, 0, 8, 0};
    WeakRef<UITextViewDelegate> textDelegate_;
    bool editing_ = false;
};

} // namespace platform
