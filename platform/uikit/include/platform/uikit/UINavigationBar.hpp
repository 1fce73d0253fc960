#pragma once

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIBarMetrics.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationItem.hpp"
#include "platform/uikit/UIView.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// The look shared by every navigation bar made after it is set (the phone's appearance proxy).
struct UINavigationBarAppearance {
    std::optional<UIColor> barTintColor;
    std::optional<UIColor> tintColor;
    std::optional<bool> translucent;
    std::map<UIBarMetrics, UIImagePtr> backgroundImages;
    UIImagePtr shadowImage;
    std::optional<TextAttributes> titleTextAttributes;

    UIImagePtr backgroundImage(UIBarMetrics metrics) const {
        auto it = backgroundImages.find(metrics);
        return it == backgroundImages.end() ? nullptr : it->second;
    }
};

// The bar at the top of a navigation controller: back button, left items, title (or title view)
// and right items of the top view controller, shown as buttons a person can tap.
class UINavigationBar : public UIView {
public:
    static constexpr CGFloat height = 44;

    UINavigationBar();

    static UINavigationBarAppearance& appearance();

    const std::optional<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<UIColor> color);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    UIBarStyle barStyle() const { return barStyle_; }
    void setBarStyle(UIBarStyle style) { barStyle_ = style; }
    UIImagePtr backgroundImage(UIBarMetrics metrics) const;
    void setBackgroundImage(UIImagePtr image, UIBarMetrics metrics);
    const UIImagePtr& shadowImage() const { return shadowImage_; }
    void setShadowImage(UIImagePtr image) { shadowImage_ = std::move(image); }
    const std::optional<TextAttributes>& titleTextAttributes() const { return titleTextAttributes_; }
    void setTitleTextAttributes(std::optional<TextAttributes> attributes);

    // The items shown: the top one's, with a back button when there is one below it.
    void setItems(UINavigationItem* top, UINavigationItem* previous, std::function<void()> onBack);
    UIButton* backButton() const { return backButton_.get(); }

    void layoutSubviews() override;

private:
    void rebuild();
    UIColor barStyleColor() const;

    std::optional<UIColor> barTintColor_;
    bool translucent_ = true;
    UIBarStyle barStyle_ = UIBarStyle::defaultStyle;
    std::map<UIBarMetrics, UIImagePtr> backgroundImages_;
    UIImagePtr shadowImage_;
    std::optional<TextAttributes> titleTextAttributes_;
    UINavigationItem* top_ = nullptr;
    UINavigationItem* previous_ = nullptr;
    std::function<void()> onBack_;
    std::shared_ptr<UIButton> backButton_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIView> titleView_;
    std::vector<std::shared_ptr<UIView>> leftViews_;
    std::vector<std::shared_ptr<UIView>> rightViews_;
};

} // namespace platform
