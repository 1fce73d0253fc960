/*
 * Lays bar items out in a row, sharing the spare width equally among the flexible spaces. Setting
 * the items builds one view for each, a plain one for spaces, and layout relies on items_ and
 * itemViews_ having matching positions.
 */
#include "platform/uikit/UIToolbar.hpp"

#include "BarItemButton.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace platform {

UIToolbar::UIToolbar(const CGRect& frame) : UIView(frame) {
    setBackgroundColor(UIColor::rgb255(248, 248, 248));
}

void UIToolbar::setItems(std::vector<UIBarButtonItemPtr> items) {
    for (auto& view : itemViews_)
        view->removeFromSuperview();
    itemViews_.clear();
    items_ = std::move(items);
    for (const auto& item : items_) {
        bool space = item->systemItem() == UIBarButtonSystemItem::flexibleSpace ||
                     item->systemItem() == UIBarButtonSystemItem::fixedSpace;
        auto view = space ? std::make_shared<UIView>(CGRect{0, 0, item->width(), height})
                          : detail::barItemView(item, tintColor());
        itemViews_.push_back(view);
        addSubview(view);
    }
    setNeedsLayout();
}

CGSize UIToolbar::sizeThatFits(CGSize size) const {
    CGFloat width = size.width > 0 ? size.width : UIScreen::main().bounds().width();
    return {width, height};
}

void UIToolbar::layoutSubviews() {
    UIView::layoutSubviews();
    CGRect b = bounds();
    CGFloat fixed = 0;
    int flexible = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->systemItem() == UIBarButtonSystemItem::flexibleSpace)
            ++flexible;
        else
            fixed += itemViews_[i]->frame().width();
    }
    CGFloat margin = 8;
    // In a bar 320 wide, two buttons of 40 leave 320 - 16 - 80 = 224, so two flexible spaces get
    // 112 each. When the items are too wide the spaces shrink to zero.
    CGFloat free = std::max<CGFloat>(0, b.width() - 2 * margin - fixed);
    CGFloat x = margin;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        UIView& view = *itemViews_[i];
        // The division runs only for a flexible item, so the count is at least one there.
        CGFloat width = items_[i]->systemItem() == UIBarButtonSystemItem::flexibleSpace
                            ? free / static_cast<CGFloat>(flexible)
                            : view.frame().width();
        // A view without a height takes the bar's, and a taller one is cut to it before centring.
        CGFloat h = std::min(view.frame().height() > 0 ? view.frame().height() : b.height(), b.height());
        view.setFrame({x, (b.height() - h) / 2, width, h});
        x += width;
    }
}

} // namespace platform
