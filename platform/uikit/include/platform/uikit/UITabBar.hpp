#pragma once

#include "platform/uikit/UIBarMetrics.hpp"
#include "platform/uikit/UIControl.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITabBarItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// One tab of a tab bar as a person sees it: image and title; tapping it asks for the tab.
class UITabBarButton : public UIControl {
public:
    UITabBarButton();
    void show(const UITabBarItem& item, bool selected, const UIColor& tint,
              const std::optional<UIColor>& unselected);
    UILabel& label() const { return *label_; }
    UIImageView& imageView() const { return *imageView_; }
    void layoutSubviews() override;
    std::optional<std::string> displayedText() const override;

private:
    std::shared_ptr<UILabel> label_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> badge_;
};

// The bar at the bottom of a tab bar controller: a button per item, evenly spread. Views others
// add to the bar stay where they put them.
class UITabBar : public UIView {
public:
    static constexpr CGFloat height = 49;

    UITabBar();

    const std::vector<UITabBarItem*>& items() const { return items_; }
    void setItems(std::vector<UITabBarItem*> items, int selectedIndex, std::function<void(int)> onTap);
    const std::optional<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<UIColor> color) { barTintColor_ = color, setBackgroundColor(color); }
    const std::optional<UIColor>& unselectedItemTintColor() const { return unselectedTint_; }
    void setUnselectedItemTintColor(std::optional<UIColor> color);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }
    UIBarStyle barStyle() const { return barStyle_; }
    void setBarStyle(UIBarStyle style) { barStyle_ = style; }
    UITabBarButton* button(std::size_t index) const;
    // Shown or hidden, by its controller or by a screen: the controller is told, so that the
    // screens inside lay themselves out for the room the bar leaves.
    void setHidden(bool hidden) override;
    void setOnHiddenChange(std::function<void()> onChange) { onHiddenChange_ = std::move(onChange); }

    void layoutSubviews() override;

private:
    void refresh();

    std::vector<UITabBarItem*> items_;
    std::vector<std::shared_ptr<UITabBarButton>> buttons_;
    int selected_ = -1;
    std::function<void(int)> onTap_;
    std::function<void()> onHiddenChange_;
    std::optional<UIColor> barTintColor_;
    std::optional<UIColor> unselectedTint_;
    bool translucent_ = true;
    UIBarStyle barStyle_ = UIBarStyle::defaultStyle;
};

} // namespace platform
