#pragma once

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/TextSizeCache.hpp"
#include "platform/uikit/TextStyle.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIView.hpp"

#include <optional>
#include <string>

namespace platform {

// Read-only text. Text is measured with the same font engine the screenshots use, so sizes that
// fit the text are what a screenshot shows.
class UILabel : public UIView {
public:
    explicit UILabel(const CGRect& frame = {});
    explicit UILabel(const NSCoder& coder);

    const std::string& text() const { return text_; }
    // Setting plain text replaces any attributed text.
    void setText(std::string text);
    const std::optional<NSAttributedString>& attributedText() const { return attributedText_; }
    // Setting attributed text sets the plain text to its characters; nullopt clears both.
    void setAttributedText(std::optional<NSAttributedString> text);
    const UIFont& font() const { return font_; }
    void setFont(UIFont font);
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(UIColor color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    // 0 means as many lines as the text needs.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode) { lineBreakMode_ = mode; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(CGFloat width);

    // The rectangle the text takes in `bounds`, limited to `lines` lines (0: no limit): at the
    // bounds' origin, as wide and high as the laid-out text.
    virtual CGRect textRect(const CGRect& bounds, int lines) const;
    // Draws the text in `rect`, vertically centred. Only draws while a screenshot is painted.
    virtual void drawText(const CGRect& rect);

    CGSize sizeThatFits(CGSize size) const override;
    CGSize intrinsicContentSize() const override;
    CGSize intrinsicContentSize(CGFloat width) const override;
    void draw(const CGRect& rect) override { drawText(rect); }
    std::optional<std::string> displayedText() const override;
    void renderContent(RenderContext& context) override;

    // The text with its style, as drawn.
    NSAttributedString textToDraw() const;
    TextStyle textStyle() const;

private:
    void textChanged();
    // The text's size wrapped at `width` (0: unwrapped) in at most `lines` lines (0: any), laid
    // out once while the text and font stay as they are.
    CGSize measuredSize(CGFloat width, int lines) const;

    std::string text_;
    std::optional<NSAttributedString> attributedText_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::black();
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    int numberOfLines_ = 1;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
    bool enabled_ = true;
    CGFloat preferredMaxLayoutWidth_ = 0;
    mutable TextSizeCache sizes_;
};

} // namespace platform
