#pragma once

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/TextRange.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIControl.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITextInputMode.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class UITextField;

enum class UITextBorderStyle { none, line, bezel, roundedRect };
enum class UITextFieldViewMode { never, whileEditing, unlessEditing, always };
enum class UIKeyboardType {
    defaultType,
    asciiCapable,
    numbersAndPunctuation,
    URL,
    numberPad,
    phonePad,
    namePhonePad,
    emailAddress,
    decimalPad,
    twitter,
    webSearch,
    asciiCapableNumberPad
};
enum class UIReturnKeyType {
    defaultKey,
    go,
    google,
    join,
    next,
    route,
    search,
    send,
    yahoo,
    done,
    emergencyCall,
    continueKey
};

// Every operation has the phone's default (allow, do nothing).
class UITextFieldDelegate : public virtual Object {
public:
    virtual bool textFieldShouldBeginEditing(UITextField& field) { return ((void)field, true); }
    virtual void textFieldDidBeginEditing(UITextField& field) { (void)field; }
    virtual bool textFieldShouldEndEditing(UITextField& field) { return ((void)field, true); }
    virtual void textFieldDidEndEditing(UITextField& field) { (void)field; }
    virtual bool shouldChangeCharacters(UITextField& field, TextRange range, const std::string& replacement) {
        return ((void)field, (void)range, (void)replacement, true);
    }
    virtual bool textFieldShouldClear(UITextField& field) { return ((void)field, true); }
    virtual bool textFieldShouldReturn(UITextField& field) { return ((void)field, true); }
};

// A one-line editable text. Typing (insertText, deleteBackward, a paste) works like the phone's
// keyboard: only while the field is the first responder, each change is offered to the delegate
// as a range and a replacement, and an accepted change sends the editing-changed event. Setting
// `text` from code does neither.
class UITextField : public UIControl {
public:
    explicit UITextField(const CGRect& frame = {});
    explicit UITextField(const NSCoder& coder);
    ~UITextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::optional<NSAttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<NSAttributedString> text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);
    const std::optional<NSAttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(std::optional<NSAttributedString> placeholder);
    const UIFont& font() const { return font_; }
    void setFont(UIFont font);
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(UIColor color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment) { alignment_ = alignment; }
    UITextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(UITextBorderStyle style) { borderStyle_ = style; }
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure) { secure_ = secure; }
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }

    UITextFieldDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UITextFieldDelegate* delegate) { delegate_ = delegate; }

    const std::shared_ptr<UIView>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<UIView> view);
    UITextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(UITextFieldViewMode mode);
    const std::shared_ptr<UIView>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<UIView> view);
    UITextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(UITextFieldViewMode mode);
    UITextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(UITextFieldViewMode mode);
    // The clear button: a subview while the clear-button mode is not `never`.
    UIButton* clearButton() const { return clearButton_.get(); }
    const std::shared_ptr<UIView>& inputAccessoryView() const { return inputAccessoryView_; }
    void setInputAccessoryView(std::shared_ptr<UIView> view) { inputAccessoryView_ = std::move(view); }
    // What edits the field in place of the keyboard (a date or picker wheel); nullptr means the
    // keyboard. While the field is editing, the input view sits along the bottom of its window with
    // the accessory view on top of it, both as the window's front-most subviews. (The keyboard
    // itself is not drawn, so an accessory above it is not shown either.)
    const std::shared_ptr<UIView>& inputView() const { return inputView_; }
    void setInputView(std::shared_ptr<UIView> view);
    // The keyboard for this field; nullptr means the system's normal keyboard.
    virtual UITextInputModePtr textInputMode() const { return nullptr; }

    bool isEditing() const { return editing_; }

    // Typing.
    void insertText(const std::string& text);
    void deleteBackward();
    // The return key: asks the delegate, then sends editing-did-end-on-exit (which ends editing
    // when something listens for it).
    void simulateReturn();
    // A tap on the clear button.
    void simulateClear();

    // Where things go, for bounds `bounds` (subclasses move them).
    virtual CGRect textRect(const CGRect& bounds) const;
    virtual CGRect placeholderRect(const CGRect& bounds) const;
    virtual CGRect editingRect(const CGRect& bounds) const;
    virtual CGRect leftViewRect(const CGRect& bounds) const;
    virtual CGRect rightViewRect(const CGRect& bounds) const;
    virtual CGRect clearButtonRect(const CGRect& bounds) const;
    virtual void drawText(const CGRect& rect);
    virtual void drawPlaceholder(const CGRect& rect);

    bool canBecomeFirstResponder() const override { return isEnabled(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void layoutSubviews() override;
    CGSize intrinsicContentSize() const override;
    std::optional<std::string> displayedText() const override;
    void renderContent(RenderContext& context) override;

private:
    void setUp();
    bool showsView(UITextFieldViewMode mode) const;
    void replace(TextRange range, const std::string& replacement);
    void showInputViews();
    void hideInputViews();

    std::string text_;
    std::optional<NSAttributedString> attributedText_;
    std::string placeholder_;
    std::optional<NSAttributedString> attributedPlaceholder_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::black();
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    UITextBorderStyle borderStyle_ = UITextBorderStyle::none;
    bool secure_ = false;
    UIKeyboardType keyboardType_ = UIKeyboardType::defaultType;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::defaultKey;
    WeakRef<UITextFieldDelegate> delegate_;
    std::shared_ptr<UIView> leftView_;
    std::shared_ptr<UIView> rightView_;
    UITextFieldViewMode leftViewMode_ = UITextFieldViewMode::never;
    UITextFieldViewMode rightViewMode_ = UITextFieldViewMode::never;
    UITextFieldViewMode clearButtonMode_ = UITextFieldViewMode::never;
    std::shared_ptr<UIButton> clearButton_;
    std::shared_ptr<UIView> inputAccessoryView_;
    std::shared_ptr<UIView> inputView_;
    bool editing_ = false;
};

} // namespace platform
