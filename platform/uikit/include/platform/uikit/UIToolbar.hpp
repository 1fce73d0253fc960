/*
 * Keeps the bar's items apart from the views held for them, and takes part in sizing and layout
 * through the sizeThatFits and layoutSubviews overrides.
 */
#pragma once

#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIBarMetrics.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// A bar of items (flexible spaces push the others apart), shown as buttons a person can tap.
class UIToolbar : public UIView {
public:
    static constexpr CGFloat height = 44;

    explicit UIToolbar(const CGRect& frame = {});

    const std::vector<UIBarButtonItemPtr>& items() const { return items_; }
    void setItems(std::vector<UIBarButtonItemPtr> items);
    UIBarStyle barStyle() const { return barStyle_; }
    // Stores the value only, as do the tint and translucency setters below: none of them asks for
    // a new layout or display.
    void setBarStyle(UIBarStyle style) { barStyle_ = style; }
    const std::optional<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<UIColor> color) { barTintColor_ = color; }
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }

    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;

private:
    std::vector<UIBarButtonItemPtr> items_;
    std::vector<std::shared_ptr<UIView>> itemViews_;
    UIBarStyle barStyle_ = UIBarStyle::defaultStyle;
    // Empty until a colour is set. Separate from the inherited tintColor, which falls back to the
    // superview's.
    std::optional<UIColor> barTintColor_;
    bool translucent_ = true;
};

} // namespace platform
