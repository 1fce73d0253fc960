/*
 * Turns a bar item into a view: a custom view is handed back as it is, without tint, action or
 * sizing, and otherwise a new button copies the item's present state, so later changes to the item
 * need a new call.
 */
#include "BarItemButton.hpp"

namespace platform::detail {

std::shared_ptr<UIView> barItemView(const UIBarButtonItemPtr& item, const UIColor& tint) {
    if (item->customView())
        return item->customView();
    auto button = std::make_shared<UIButton>(UIButtonType::system);
    if (item->title())
        button->setTitle(*item->title(), normal);
    if (item->image())
        button->setImage(item->image(), normal);
    // The title takes the text attributes' colour first, then the item's tint, then the bar's; the
    // button's own tint skips the attributes.
    UIColor color = item->tintColor().value_or(tint);
    if (auto attributes = item->titleTextAttributes(normal); attributes && attributes->foregroundColor)
        color = *attributes->foregroundColor;
    button->setTitleColor(color, normal);
    button->setTintColor(item->tintColor().value_or(tint));
    button->setEnabled(item->isEnabled());
    button->setTag(item->tag());
    std::weak_ptr<UIBarButtonItem> weak = item;
    button->addAction(touchUpInside, [weak](UIControl&) {
        if (auto strong = weak.lock())
            strong->performAction();
    });
    // Measured after title and image are set. A content width of 50 gives 58, and one of 10 gives
    // the minimum of 30.
    CGSize size = button->intrinsicContentSize();
    CGFloat width = item->width() > 0 ? item->width() : std::max<CGFloat>(size.width + 8, 30);
    button->setFrame({0, 0, width, 44});
    return button;
}

} // namespace platform::detail
