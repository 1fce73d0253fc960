/*
 * Shows a title and an image that depend on the control's state. Values are stored per state in
 * maps, and lookup resolves them through a fixed fallback order that ends at normal. Setters and
 * state changes call refresh, which copies the resolved values into the label and image view and
 * asks for a new layout. layoutSubviews then places the two side by side, while sizeThatFits
 * reports the size they want.
 */
#include "platform/uikit/UIButton.hpp"

#include "platform/uikit/RenderContext.hpp"

#include <algorithm>

namespace platform {
namespace {

// The states whose own values a button in state `state` falls back through.
std::vector<unsigned> fallbacks(unsigned state) {
    // The exact combination comes first, then its single flags, then normal. For disabled and
    // selected together the order is both, disabled, selected, normal. A single flag appears
    // twice, which costs a second search but changes nothing.
    std::vector<unsigned> order{state};
    if (state & disabled)
        order.push_back(disabled);
    if (state & selected)
        order.push_back(selected);
    if (state & highlighted)
        order.push_back(highlighted);
    order.push_back(normal);
    return order;
}

} // namespace

UIButton::UIButton(UIButtonType type) : UIControl(CGRect{}), type_(type) {
    setUp();
}

UIButton::UIButton(const CGRect& frame) : UIControl(frame) {
    setUp();
}

UIButton::UIButton(const NSCoder& coder) : UIControl(coder) {
    setUp();
}

// Shared by the constructors. Both subviews start hidden, since there is nothing to show until a
// setter calls refresh.
void UIButton::setUp() {
    titleLabel_ = std::make_shared<UILabel>();
    titleLabel_->setFont(UIFont::systemFont(type_ == UIButtonType::system ? 15 : 18));
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    titleLabel_->setHidden(true);
    imageView_ = std::make_shared<UIImageView>();
    imageView_->setContentMode(UIViewContentMode::scaleAspectFit);
    imageView_->setHidden(true);
    // Added first, so the image lies beneath the title where they overlap.
    addSubview(imageView_);
    addSubview(titleLabel_);
}

// An entry that exists ends the search even if its value is empty. The outer optional tells
// whether an entry was found, and V itself may be an optional or a null pointer.
template <class V> std::optional<V> UIButton::lookup(const std::map<unsigned, V>& values, unsigned state) {
    for (unsigned s : fallbacks(state)) {
        auto it = values.find(s);
        if (it != values.end())
            return it->second;
    }
    return std::nullopt;
}

void UIButton::setTitle(std::optional<std::string> title, unsigned state) {
    // Storing nullopt does not remove the entry: a nullopt title for selected hides the normal
    // title in that state.
    titles_[state] = std::move(title);
    refresh();
}

std::optional<std::string> UIButton::title(unsigned state) const {
    auto t = lookup(titles_, state);
    return t ? *t : std::nullopt;
}

void UIButton::setAttributedTitle(std::optional<NSAttributedString> title, unsigned state) {
    attributedTitles_[state] = std::move(title);
    refresh();
}

std::optional<NSAttributedString> UIButton::attributedTitle(unsigned state) const {
    auto t = lookup(attributedTitles_, state);
    return t ? *t : std::nullopt;
}

void UIButton::setTitleColor(std::optional<UIColor> color, unsigned state) {
    titleColors_[state] = color;
    refresh();
}

std::optional<UIColor> UIButton::titleColor(unsigned state) const {
    auto c = lookup(titleColors_, state);
    return c ? *c : std::nullopt;
}

void UIButton::setImage(UIImagePtr image, unsigned state) {
    // As with titles, a null image stored for a state stops the fallback to the normal image.
    images_[state] = std::move(image);
    refresh();
}

UIImagePtr UIButton::image(unsigned state) const {
    return lookup(images_, state).value_or(nullptr);
}

void UIButton::setBackgroundImage(UIImagePtr image, unsigned state) {
    backgroundImages_[state] = std::move(image);
    refresh();
}

UIImagePtr UIButton::backgroundImage(unsigned state) const {
    return lookup(backgroundImages_, state).value_or(nullptr);
}

std::optional<std::string> UIButton::currentTitle() const {
    // An attributed title wins over a plain one, even when the plain one is set for the exact
    // state.
    if (auto attributed = attributedTitle(state()))
        return attributed->string();
    return title(state());
}

UIColor UIButton::currentTitleColor() const {
    // A color found through the fallback comes before the defaults. A disabled system button with
    // a normal color set therefore keeps that color and does not turn gray.
    if (auto c = titleColor(state()))
        return *c;
    UIColor base = type_ == UIButtonType::system ? tintColor() : UIColor::white();
    if (!isEnabled() && type_ == UIButtonType::system)
        return UIColor::systemGray();
    return base;
}

UIImagePtr UIButton::currentImage() const {
    return image(state());
}

UIImagePtr UIButton::currentBackgroundImage() const {
    return backgroundImage(state());
}

void UIButton::setContentEdgeInsets(UIEdgeInsets insets) {
    contentEdgeInsets_ = insets;
    refresh();
}

void UIButton::setTitleEdgeInsets(UIEdgeInsets insets) {
    titleEdgeInsets_ = insets;
    refresh();
}

void UIButton::setImageEdgeInsets(UIEdgeInsets insets) {
    imageEdgeInsets_ = insets;
    refresh();
}

void UIButton::setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment) {
    horizontalAlignment_ = alignment;
    refresh();
}

// The state setters call the base first, because refresh reads the new state.
void UIButton::setEnabled(bool enabled) {
    UIControl::setEnabled(enabled);
    refresh();
}

void UIButton::setSelected(bool selected) {
    UIControl::setSelected(selected);
    refresh();
}

void UIButton::setHighlighted(bool highlighted) {
    UIControl::setHighlighted(highlighted);
    refresh();
}

// Brings the subviews in line with the current state. Setters that affect content, insets or
// alignment end here, since a change can alter both the wanted size and the placement.
void UIButton::refresh() {
    if (auto attributed = attributedTitle(state()))
        titleLabel_->setAttributedText(*attributed);
    else
        titleLabel_->setText(title(state()).value_or(""));
    titleLabel_->setTextColor(currentTitleColor());
    // Hidden follows the text, and layoutSubviews gives a hidden label no width.
    titleLabel_->setHidden(titleLabel_->text().empty());
    imageView_->setImage(currentImage());
    imageView_->setHidden(currentImage() == nullptr);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIButton::layoutSubviews() {
    UIControl::layoutSubviews();
    CGRect content = bounds().inset(contentEdgeInsets_);
    CGSize title = titleLabel_->isHidden() ? CGSize{} : titleLabel_->sizeThatFits(content.size);
    // The limit is kept at zero or above, because insets larger than the bounds make the content
    // width negative.
    title.width = std::min(title.width, std::max<CGFloat>(0, content.width()));
    CGSize image = imageView_->isHidden() || !currentImage() ? CGSize{} : currentImage()->size();
    image.width = std::min(image.width, std::max<CGFloat>(0, content.width()));
    image.height = std::min(image.height, std::max<CGFloat>(0, content.height()));
    CGFloat total = image.width + title.width;
    // Image and title are centered as one group. In a content area 100 wide starting at 0, an
    // image of 20 and a title of 40 give x = 50 - 30 = 20, and the title starts at 40. Aligned
    // left x would be 0, aligned right 40.
    CGFloat x = content.midX() - total / 2;
    switch (horizontalAlignment_) {
    case UIControlContentHorizontalAlignment::left:
    case UIControlContentHorizontalAlignment::leading:
    case UIControlContentHorizontalAlignment::fill:
        x = content.minX();
        break;
    case UIControlContentHorizontalAlignment::right:
    case UIControlContentHorizontalAlignment::trailing:
        x = content.maxX() - total;
        break;
    case UIControlContentHorizontalAlignment::center:
        break;
    }
    // Insets move the part by half their difference and keep its size: 10 on the left and 0 on the
    // right shift it 5 to the right.
    auto shifted = [](CGRect r, const UIEdgeInsets& i) {
        return r.offsetBy((i.left - i.right) / 2, (i.top - i.bottom) / 2);
    };
    imageView_->setFrame(
        shifted({x, content.midY() - image.height / 2, image.width, image.height}, imageEdgeInsets_));
    titleLabel_->setFrame(shifted(
        {x + image.width, content.midY() - title.height / 2, title.width, title.height}, titleEdgeInsets_));
}

// The proposed size is ignored. Widths add up and the taller part sets the height, plus the
// content insets; title and image insets just shift the parts and do not count here.
CGSize UIButton::sizeThatFits(CGSize size) const {
    (void)size;
    CGSize title = titleLabel_->text().empty() ? CGSize{} : titleLabel_->sizeThatFits({0, 0});
    CGSize image = currentImage() ? currentImage()->size() : CGSize{};
    CGFloat width = title.width + image.width + contentEdgeInsets_.left + contentEdgeInsets_.right;
    CGFloat height =
        std::max(title.height, image.height) + contentEdgeInsets_.top + contentEdgeInsets_.bottom;
    // System buttons are at least 30 high, even with a small title or none.
    if (type_ == UIButtonType::system && height < 30)
        height = 30;
    return {width, height};
}

CGSize UIButton::intrinsicContentSize() const {
    return sizeThatFits({});
}

std::optional<std::string> UIButton::displayedText() const {
    // An empty title counts as no text, so callers need not test for both.
    auto title = currentTitle();
    if (!title || title->empty())
        return std::nullopt;
    return title;
}

void UIButton::renderContent(RenderContext& context) {
    // Drawn by the button itself across the full bounds, as the content insets do not apply to the
    // background.
    if (UIImagePtr background = currentBackgroundImage())
        context.drawImage(*background, bounds(), tintColor());
}

} // namespace platform
