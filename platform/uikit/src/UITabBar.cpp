/*
 * Draws a row of equal-width tab buttons and reports taps on them by index. The bar holds raw
 * pointers to items owned elsewhere, so whoever calls setItems must keep the items alive until the
 * next call. Every change of items, selection or unselected tint ends in refresh, which pushes the
 * current state into the buttons. Positions are worked out later, in the layout pass.
 */
#include "platform/uikit/UITabBar.hpp"

#include "platform/uikit/UIScreen.hpp"

namespace platform {

UITabBarButton::UITabBarButton() : UIControl(CGRect{}) {
    imageView_ = std::make_shared<UIImageView>();
    imageView_->setContentMode(UIViewContentMode::scaleAspectFit);
    label_ = std::make_shared<UILabel>();
    label_->setFont(UIFont::systemFont(10));
    label_->setTextAlignment(NSTextAlignment::center);
    addSubview(imageView_);
    addSubview(label_);
}

void UITabBarButton::show(const UITabBarItem& item, bool selected, const UIColor& tint,
                          const std::optional<UIColor>& unselected) {
    // A selected item with no selected image of its own keeps its normal one.
    UIImagePtr image = selected && item.selectedImage() ? item.selectedImage() : item.image();
    imageView_->setImage(image);
    imageView_->setHidden(!image);
    UIColor color = selected ? tint : unselected.value_or(UIColor::systemGray());
    imageView_->setTintColor(color);
    auto attributes = item.titleTextAttributes(selected ? UIControlState::selected : UIControlState::normal);
    // A selected title with no attributes for that state takes the normal ones. Their foreground
    // colour replaces the tint for the title only, because the icon got its tint above.
    if (!attributes && selected)
        attributes = item.titleTextAttributes(UIControlState::normal);
    if (attributes && attributes->foregroundColor)
        color = *attributes->foregroundColor;
    if (attributes && attributes->font)
        label_->setFont(*attributes->font);
    label_->setText(item.title().value_or(""));
    label_->setTextColor(color);
    if (item.badgeValue()) {
        // The badge label exists only while the item has a badge value, and layoutSubviews relies
        // on that to decide whether to place it.
        if (!badge_) {
            badge_ = std::make_shared<UILabel>();
            badge_->setFont(UIFont::systemFont(12));
            badge_->setTextAlignment(NSTextAlignment::center);
            badge_->setTextColor(UIColor::white());
            badge_->setBackgroundColor(UIColor::systemRed());
            badge_->setClipsToBounds(true);
            addSubview(badge_);
        }
        badge_->setText(*item.badgeValue());
    } else if (badge_) {
        badge_->removeFromSuperview();
        badge_.reset();
    }
    setSelected(selected);
    setNeedsLayout();
}

void UITabBarButton::layoutSubviews() {
    UIControl::layoutSubviews();
    CGRect b = bounds();
    imageView_->setFrame({b.midX() - 12.5, 6, 25, 25});
    label_->setFrame({0, 33, b.width(), 13});
    if (badge_) {
        // The badge is its text plus 8 points, but at least 18 wide: text 6 wide gives 18, text 20
        // wide gives 28. The radius of 9 is half the height, so the shortest badge is a circle.
        CGSize size = badge_->sizeThatFits({});
        CGFloat width = std::max<CGFloat>(18, size.width + 8);
        badge_->setFrame({b.midX() + 6, 2, width, 18});
        badge_->layer()->setCornerRadius(9);
    }
}

std::optional<std::string> UITabBarButton::displayedText() const {
    return label_->displayedText();
}

UITabBar::UITabBar() : UIView(CGRect{0, 0, UIScreen::main().bounds().width(), height}) {
    setBackgroundColor(UIColor::rgb255(248, 248, 248));
}

void UITabBar::setItems(std::vector<UITabBarItem*> items, int selectedIndex, std::function<void(int)> onTap) {
    items_ = std::move(items);
    selected_ = selectedIndex;
    onTap_ = std::move(onTap);
    // Buttons are kept across calls and added or dropped only at the end, so the index each tap
    // action captured stays equal to the button's position.
    while (buttons_.size() > items_.size()) {
        buttons_.back()->removeFromSuperview();
        buttons_.pop_back();
    }
    while (buttons_.size() < items_.size()) {
        auto button = std::make_shared<UITabBarButton>();
        int index = static_cast<int>(buttons_.size());
        button->addAction(touchUpInside, [this, index](UIControl&) {
            if (onTap_) {
                // The handler may lead back into setItems, which replaces onTap_. Calling a copy
                // keeps the running function alive until it returns.
                auto tap = onTap_;
                tap(index);
            }
        });
        buttons_.push_back(button);
        insertSubview(button, buttons_.size() - 1);
    }
    refresh();
}

void UITabBar::setUnselectedItemTintColor(std::optional<UIColor> color) {
    unselectedTint_ = color;
    refresh();
}

UITabBarButton* UITabBar::button(std::size_t index) const {
    return index < buttons_.size() ? buttons_[index].get() : nullptr;
}

void UITabBar::setHidden(bool hidden) {
    // Compared before the base call, which changes what isHidden returns. The handler therefore
    // runs only on a real change, and a handler that hides the bar again does not loop.
    const bool changes = hidden != isHidden();
    UIView::setHidden(hidden);
    if (changes && onHiddenChange_)
        onHiddenChange_();
}

void UITabBar::refresh() {
    // Needs one button per item, which setItems ensures before calling this. A selected index of
    // -1 matches no button, so all are drawn unselected.
    for (std::size_t i = 0; i < items_.size(); ++i)
        buttons_[i]->show(*items_[i], static_cast<int>(i) == selected_, tintColor(), unselectedTint_);
    setNeedsLayout();
}

void UITabBar::layoutSubviews() {
    UIView::layoutSubviews();
    if (buttons_.empty())
        return;
    CGRect b = bounds();
    CGFloat width = b.width() / static_cast<CGFloat>(buttons_.size());
    // Buttons use the constant height and not that of the bounds: the controller makes the bar
    // taller by the bottom safe area, and the buttons stay above that strip. Five buttons in a 375
    // point bar are 75 wide each.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setFrame({width * static_cast<CGFloat>(i), 0, width, height});
}

} // namespace platform
