/*
 * Runs a single-line text field: editing state, delegate questions, side views, input views and
 * drawing. The plain string text_ is what edits and emptiness checks work on, while
 * attributedText_ is an optional styled form that an edit drops. Typed input and deletion go
 * through replace, which asks the delegate first and then sends the change action. The editing_
 * flag is set and cleared by the two responder methods and decides which side views show, so they
 * ask for a new layout whenever it flips.
 */
#include "platform/uikit/UITextField.hpp"

#include "TextEngine.hpp"
#include "platform/uikit/RenderContext.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr CGFloat clearButtonSize = 19;
constexpr CGFloat clearButtonMargin = 7;

// Gives one bullet for each UTF-8 code point by skipping continuation bytes, which have the form
// 10xxxxxx. For "é", stored as C3 A9, the first byte adds a bullet and the second does not. A
// combining mark is a code point of its own and gets its own bullet.
std::string bullets(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            out += "\u2022";
    return out;
}

} // namespace

UITextField::UITextField(const CGRect& frame) : UIControl(frame) {
    setUp();
}

UITextField::UITextField(const NSCoder& coder) : UIControl(coder) {
    setUp();
}

void UITextField::setUp() {}

void UITextField::setText(std::string text) {
    text_ = std::move(text);
    attributedText_.reset();
    setNeedsLayout();
}

void UITextField::setAttributedText(std::optional<NSAttributedString> text) {
    // The plain copy has to be taken before the move on the next line empties the argument.
    text_ = text ? text->string() : std::string();
    attributedText_ = std::move(text);
    setNeedsLayout();
}

void UITextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    attributedPlaceholder_.reset();
}

void UITextField::setAttributedPlaceholder(std::optional<NSAttributedString> placeholder) {
    placeholder_ = placeholder ? placeholder->string() : std::string();
    attributedPlaceholder_ = std::move(placeholder);
}

void UITextField::setFont(UIFont font) {
    font_ = std::move(font);
    invalidateIntrinsicContentSize();
}

void UITextField::setTextColor(UIColor color) {
    textColor_ = color;
}

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
    // The old view is taken out only if it still sits in this field, so one that has since been
    // placed elsewhere is left where it is.
    if (leftView_ && leftView_->superview() == this)
        leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    if (leftView_)
        addSubview(leftView_);
    setNeedsLayout();
}

void UITextField::setLeftViewMode(UITextFieldViewMode mode) {
    leftViewMode_ = mode;
    setNeedsLayout();
}

void UITextField::setRightView(std::shared_ptr<UIView> view) {
    if (rightView_ && rightView_->superview() == this)
        rightView_->removeFromSuperview();
    rightView_ = std::move(view);
    if (rightView_)
        addSubview(rightView_);
    setNeedsLayout();
}

void UITextField::setRightViewMode(UITextFieldViewMode mode) {
    rightViewMode_ = mode;
    setNeedsLayout();
}

void UITextField::setClearButtonMode(UITextFieldViewMode mode) {
    clearButtonMode_ = mode;
    // The button exists only while the mode is something other than never. Switching between the
    // other modes keeps the same button, so its target is registered once.
    if (mode != UITextFieldViewMode::never && !clearButton_) {
        clearButton_ = std::make_shared<UIButton>(UIButtonType::custom);
        clearButton_->setImage(UIImage::make({clearButtonSize, clearButtonSize}, "clear"), normal);
        clearButton_->setImage(UIImage::make({clearButtonSize, clearButtonSize}, "clear"), highlighted);
        // A touch takes the same path as a direct call to simulateClear, so the delegate is asked
        // in both cases.
        clearButton_->addTarget(this, &UITextField::simulateClear, touchUpInside);
        addSubview(clearButton_);
    } else if (mode == UITextFieldViewMode::never && clearButton_) {
        clearButton_->removeFromSuperview();
        clearButton_.reset();
    }
    setNeedsLayout();
}

// Two of the modes depend on editing_, so the answer can change without a setter being called.
bool UITextField::showsView(UITextFieldViewMode mode) const {
    switch (mode) {
    case UITextFieldViewMode::never:
        return false;
    case UITextFieldViewMode::whileEditing:
        return editing_;
    case UITextFieldViewMode::unlessEditing:
        return !editing_;
    case UITextFieldViewMode::always:
        return true;
    }
    return false;
}

UITextField::~UITextField() {
    // The input views are subviews of the window, which shares ownership of them, so they would
    // stay on screen after the field is gone.
    hideInputViews();
}

void UITextField::setInputView(std::shared_ptr<UIView> view) {
    // The old view must be hidden before inputView_ is replaced, because hideInputViews finds it
    // through that member. Passing null while editing therefore just hides what was showing.
    hideInputViews();
    inputView_ = std::move(view);
    if (editing_)
        showInputViews();
}

// Places the input view across the bottom of the window with the accessory directly above it. A
// view without a height gets 216 and an accessory without one gets 44: in a window 480 high they
// start at 264 and 220. The accessory appears only together with an input view, and without a
// window nothing happens.
void UITextField::showInputViews() {
    UIWindow* w = window();
    if (!inputView_ || !w)
        return;
    const CGRect area = w->bounds();
    const CGFloat height = inputView_->frame().height() > 0 ? inputView_->frame().height() : 216;
    inputView_->setFrame({area.minX(), area.maxY() - height, area.width(), height});
    w->addSubview(inputView_);
    if (inputAccessoryView_) {
        const CGFloat bar =
            inputAccessoryView_->frame().height() > 0 ? inputAccessoryView_->frame().height() : 44;
        inputAccessoryView_->setFrame({area.minX(), area.maxY() - height - bar, area.width(), bar});
        w->addSubview(inputAccessoryView_);
    }
}

void UITextField::hideInputViews() {
    if (!inputView_ || !inputView_->superview())
        return;
    inputView_->removeFromSuperview();
    if (inputAccessoryView_)
        inputAccessoryView_->removeFromSuperview();
}

// The checks run from cheap to binding: already editing, able and in a window, delegate consent,
// then the base class taking the responder role. Nothing in the field changes until all of them
// pass. The delegate is fetched again afterwards, since the calls in between may have replaced it.
bool UITextField::becomeFirstResponder() {
    if (editing_)
        return true;
    if (!canBecomeFirstResponder() || !window())
        return false;
    if (UITextFieldDelegate* d = delegate_.get(); d && !d->textFieldShouldBeginEditing(*this))
        return false;
    if (!UIControl::becomeFirstResponder())
        return false;
    editing_ = true;
    setNeedsLayout();
    showInputViews();
    if (UITextFieldDelegate* d = delegate_.get())
        d->textFieldDidBeginEditing(*this);
    sendActions(editingDidBegin);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!editing_)
        return UIControl::resignFirstResponder();
    // A refusal leaves the field editing and returns false, which also stops another view from
    // taking over the first responder role.
    if (UITextFieldDelegate* d = delegate_.get(); d && !d->textFieldShouldEndEditing(*this))
        return false;
    UIControl::resignFirstResponder();
    // Editing is switched off before the delegate and the actions are told, so a handler that
    // queries the field finds it no longer editing.
    editing_ = false;
    hideInputViews();
    setNeedsLayout();
    if (UITextFieldDelegate* d = delegate_.get())
        d->textFieldDidEndEditing(*this);
    sendActions(editingDidEnd);
    return true;
}

// Ignored unless the field is editing, and the delegate can veto the change. The styled text is
// dropped because its runs no longer match the new string. Unlike setText, this sends
// editingChanged.
void UITextField::replace(TextRange range, const std::string& replacement) {
    if (!editing_)
        return;
    if (UITextFieldDelegate* d = delegate_.get(); d && !d->shouldChangeCharacters(*this, range, replacement))
        return;
    text_ = range.applied(text_, replacement);
    attributedText_.reset();
    setNeedsLayout();
    sendActions(editingChanged);
}

void UITextField::insertText(const std::string& text) {
    // A range of length zero at the end of the string replaces nothing, so the text is appended.
    replace({text_.size(), 0}, text);
}

void UITextField::deleteBackward() {
    std::size_t length = lastCharacterLength(text_);
    if (length == 0)
        return;
    // The range counts bytes from the start: a string of 5 bytes whose last character takes 2
    // gives the range {3, 2}.
    replace({text_.size() - length, length}, "");
}

void UITextField::simulateReturn() {
    if (!editing_)
        return;
    if (UITextFieldDelegate* d = delegate_.get(); d && !d->textFieldShouldReturn(*this))
        return;
    // Counted before sending, because an action may add or remove listeners. The field gives up
    // editing only if somebody was listening for this event.
    bool listened = actionCount(editingDidEndOnExit) > 0;
    sendActions(editingDidEndOnExit);
    if (listened)
        resignFirstResponder();
}

void UITextField::simulateClear() {
    if (UITextFieldDelegate* d = delegate_.get(); d && !d->textFieldShouldClear(*this))
        return;
    // Clearing also works when the field is not editing, but editingChanged goes out only if there
    // was text to remove and editing is under way.
    bool changed = !text_.empty();
    text_.clear();
    attributedText_.reset();
    setNeedsLayout();
    if (changed && editing_)
        sendActions(editingChanged);
}

CGRect UITextField::leftViewRect(const CGRect& bounds) const {
    CGSize size = leftView_ ? leftView_->frame().size : CGSize{};
    return {bounds.minX(), bounds.midY() - size.height / 2, size.width, size.height};
}

CGRect UITextField::rightViewRect(const CGRect& bounds) const {
    CGSize size = rightView_ ? rightView_->frame().size : CGSize{};
    return {bounds.maxX() - size.width, bounds.midY() - size.height / 2, size.width, size.height};
}

// Right-aligned with a margin and centred vertically. In bounds of 200 by 30 the button lies at x
// 174 and y 5.5.
CGRect UITextField::clearButtonRect(const CGRect& bounds) const {
    return {bounds.maxX() - clearButtonSize - clearButtonMargin, bounds.midY() - clearButtonSize / 2,
            clearButtonSize, clearButtonSize};
}

// A visible side view takes the place of the border inset on its side, and a visible right view
// takes precedence over the clear button. For a rounded border 200 wide with no side views the
// text runs from 7 to 193; with the clear button showing it ends at 174. The width is held at zero
// when the sides overlap.
CGRect UITextField::textRect(const CGRect& bounds) const {
    CGFloat left = bounds.minX(), right = bounds.maxX();
    CGFloat inset = borderStyle_ == UITextBorderStyle::roundedRect ? 7 : 0;
    if (leftView_ && showsView(leftViewMode_))
        left = std::max(left, leftViewRect(bounds).maxX());
    else
        left += inset;
    if (rightView_ && showsView(rightViewMode_))
        right = std::min(right, rightViewRect(bounds).minX());
    else if (clearButton_ && showsView(clearButtonMode_) && !text_.empty())
        right = std::min(right, clearButtonRect(bounds).minX());
    else
        right -= inset;
    return {left, bounds.minY(), std::max<CGFloat>(0, right - left), bounds.height()};
}

CGRect UITextField::placeholderRect(const CGRect& bounds) const {
    return textRect(bounds);
}

CGRect UITextField::editingRect(const CGRect& bounds) const {
    return textRect(bounds);
}

void UITextField::layoutSubviews() {
    UIControl::layoutSubviews();
    CGRect b = bounds();
    // The side views are in the field while their mode shows them; their own hidden flag stays
    // the app's to set.
    auto place = [this](const std::shared_ptr<UIView>& side, bool shows, const CGRect& frame) {
        if (!shows) {
            if (side->superview() == this)
                side->removeFromSuperview();
            return;
        }
        // Adding or removing a view here marks the field for layout again. The next pass finds the
        // view already in the right place and only sets its frame, so the passes settle; without
        // this check each pass would cause another.
        if (side->superview() != this)
            addSubview(side);
        side->setFrame(frame);
    };
    if (leftView_)
        place(leftView_, showsView(leftViewMode_), leftViewRect(b));
    if (rightView_)
        place(rightView_, showsView(rightViewMode_), rightViewRect(b));
    if (clearButton_) {
        // The clear button stays a subview and is switched by its hidden flag, unlike the side
        // views. It also needs text to be present.
        clearButton_->setHidden(!showsView(clearButtonMode_) || text_.empty());
        clearButton_->setFrame(clearButtonRect(b));
    }
}

// Only the height is fixed by the content: a line height of 20.3 rounds up to 21, and a rounded
// border adds 14 to make 35.
CGSize UITextField::intrinsicContentSize() const {
    return {noIntrinsicMetric,
            std::ceil(font_.lineHeight()) + (borderStyle_ == UITextBorderStyle::roundedRect ? 14 : 0)};
}

// Secure text is returned as bullets, while a placeholder is returned unmasked. With neither
// present the result is empty rather than an empty string.
std::optional<std::string> UITextField::displayedText() const {
    if (!text_.empty())
        return secure_ ? bullets(text_) : text_;
    if (!placeholder_.empty())
        return placeholder_;
    return std::nullopt;
}

void UITextField::drawText(const CGRect& rect) {
    RenderContext* context = RenderContext::current();
    if (!context)
        return;
    TextStyle style;
    style.font = font_;
    style.color = textColor_;
    style.alignment = alignment_;
    // Secure mode wins over styled text, so the bullets are drawn in the field's own font and
    // colour.
    NSAttributedString shown = secure_ ? NSAttributedString(bullets(text_))
                                       : (attributedText_ ? *attributedText_ : NSAttributedString(text_));
    CGFloat height = detail::TextEngine::shared().measure(shown, style, 0).height;
    // The measured height centres the line: text 16 high in a rectangle 30 high starts 7 below its
    // top.
    context->drawText(shown, style, {rect.minX(), rect.midY() - height / 2, rect.width(), height});
}

void UITextField::drawPlaceholder(const CGRect& rect) {
    RenderContext* context = RenderContext::current();
    if (!context)
        return;
    TextStyle style;
    style.font = font_;
    style.color = UIColor::rgb255(60, 60, 67, 0.3);
    style.alignment = alignment_;
    NSAttributedString shown =
        attributedPlaceholder_ ? *attributedPlaceholder_ : NSAttributedString(placeholder_);
    CGFloat height = detail::TextEngine::shared().measure(shown, style, 0).height;
    context->drawText(shown, style, {rect.minX(), rect.midY() - height / 2, rect.width(), height});
}

void UITextField::renderContent(RenderContext& context) {
    CGRect b = bounds();
    if (borderStyle_ == UITextBorderStyle::roundedRect) {
        context.fillRect(b, UIColor::white());
        // The half-point inset keeps a one-point stroke, centred on its path, inside the bounds.
        context.strokeRect(b.insetBy(0.5, 0.5), UIColor::white(0.8), 1);
    } else if (borderStyle_ == UITextBorderStyle::line || borderStyle_ == UITextBorderStyle::bezel) {
        context.strokeRect(b.insetBy(0.5, 0.5), UIColor::black(), 1);
    }
    if (!text_.empty())
        drawText(editing_ ? editingRect(b) : textRect(b));
    else if (!placeholder_.empty())
        drawPlaceholder(placeholderRect(b));
}

} // namespace platform
