/*
 * Shows a row of equally wide buttons, one per item, with a selection indicator beneath them and
 * an optional divider along the bottom edge. A touch runs through tapped, which lets the delegate
 * refuse before the selection changes and tells it afterwards; calling setSelectedItem directly
 * does not involve the delegate. items_ and buttons_ are rebuilt together and share their indexes.
 * The indicator takes its frame from the selected button, so buttons must be laid out before it is
 * placed.
 */
#include "platform/uikit/MDCTabBar.hpp"

#include "platform/uikit/SelectionIndicator.hpp"
#include "platform/uikit/UIFont.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

MDCTabBar::MDCTabBar(const CGRect& frame) : UIView(frame) {
    indicator_ = std::make_shared<UIView>();
    indicator_->setAccessibilityIdentifier(kSelectionIndicatorIdentifier);
    indicator_->setHidden(true);
}

void MDCTabBar::setItems(std::vector<MDCTabBarItem> items) {
    for (const auto& button : buttons_) {
        button->removeFromSuperview();
    }
    buttons_.clear();
    items_ = std::move(items);
    // An old index could point at a different item in the new list, so a caller that wants a
    // selection sets it again after this call.
    selected_.reset();
    for (std::size_t index = 0; index < items_.size(); ++index) {
        auto button = std::make_shared<UIButton>();
        button->setTitle(shownTitle(items_[index].title));
        button->setTitleColor(titleColor_);
        button->setAccessibilityIdentifier("tab." + std::to_string(index));
        // The captured index keeps matching its item because buttons are replaced together with
        // items_.
        button->addAction(touchUpInside, [this, index](UIControl&) { tapped(index); });
        addSubview(button);
        buttons_.push_back(std::move(button));
    }
    // The indicator lies under the titles: a tall one marks the item without hiding its title.
    if (!indicator_->superview()) {
        insertSubview(indicator_, std::size_t{0});
    }
    layoutSubviews();
}

void MDCTabBar::setSelectedItem(std::size_t index, bool) {
    if (index >= items_.size()) {
        return;
    }
    selected_ = index;
    // The selected item's button is the selected one (set here, not in layout: a button's state
    // change lays the bar out again).
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setSelected(i == index);
    placeIndicator();
}

// The bar drops its own hold on the button at the next setItems, so look it up again after that.
UIButton* MDCTabBar::itemButton(std::size_t index) const {
    return index < buttons_.size() ? buttons_[index].get() : nullptr;
}

CGRect MDCTabBar::indicatorFrame() const {
    return indicator_->isHidden() ? CGRect{} : indicator_->frame();
}

void MDCTabBar::setSelectionIndicatorColor(UIColor color) {
    indicator_->setBackgroundColor(color);
}

void MDCTabBar::setItemTitleColor(UIColor color) {
    titleColor_ = color;
    for (const auto& button : buttons_) {
        button->setTitleColor(color);
    }
}

void MDCTabBar::setBottomDividerColor(UIColor color) {
    if (!divider_) {
        divider_ = std::make_shared<UIView>();
        addSubview(divider_);
    }
    divider_->setBackgroundColor(color);
    layoutSubviews();
}

std::optional<UIColor> MDCTabBar::bottomDividerColor() const {
    return divider_ ? divider_->backgroundColor() : std::nullopt;
}

// Titles are derived again from items_, which keeps the text as given, so going back to none
// restores the original case.
void MDCTabBar::setTitleTextTransform(TitleTextTransform transform) {
    titleTransform_ = transform;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->setTitle(shownTitle(items_[index].title));
    }
}

std::optional<std::string> MDCTabBar::shownTitle(const std::optional<std::string>& title) const {
    if (!title || titleTransform_ == TitleTextTransform::none) {
        return title;
    }
    std::string shown = *title;
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(shown.begin(), shown.end(), shown.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return shown;
}

void MDCTabBar::layoutSubviews() {
    UIView::layoutSubviews();
    if (divider_) {
        divider_->setFrame({0, bounds().size.height - 1, bounds().size.width, 1});
    }
    if (buttons_.empty()) {
        return;
    }
    // A bar 320 wide with four items gives 80 each, so the button at index 2 starts at x = 160.
    const CGFloat width = bounds().size.width / static_cast<CGFloat>(buttons_.size());
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->setFrame({width * static_cast<CGFloat>(index), 0, width, bounds().size.height});
    }
    placeIndicator();
}

void MDCTabBar::tapped(std::size_t index) {
    // A copy, so the item handed to the second call stays intact even if the listener replaces the
    // items in the first.
    const MDCTabBarItem item = items_[index];
    auto listener = delegate.lock();
    if (listener && !listener->tabBarShouldSelectItem(*this, item)) {
        return;
    }
    setSelectedItem(index, true);
    if (listener) {
        listener->tabBarDidSelectItem(*this, item);
    }
}

void MDCTabBar::placeIndicator() {
    if (!selected_ || !selectionIndicatorTemplate || *selected_ >= buttons_.size()) {
        indicator_->setHidden(true);
        return;
    }
    const CGRect item = buttons_[*selected_]->frame();
    // Only the bounding box of the template's path is used; its shape is not drawn here.
    indicator_->setFrame(selectionIndicatorTemplate->indicatorAttributes(item).path.bounds());
    indicator_->setHidden(false);
}

} // namespace platform
