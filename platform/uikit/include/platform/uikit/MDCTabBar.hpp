#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class MDCTabBar;

// One item of a material tab bar: a title and a tag.
struct MDCTabBarItem {
    std::optional<std::string> title;
    int tag = 0;
};

// What the selection indicator draws for the selected item.
struct MDCTabBarIndicatorAttributes {
    UIBezierPath path;
};

// Makes the selection indicator of the selected item from its bounds.
class MDCTabBarIndicatorTemplate {
public:
    virtual ~MDCTabBarIndicatorTemplate() = default;
    virtual MDCTabBarIndicatorAttributes indicatorAttributes(const CGRect& itemBounds) const = 0;
};

class MDCTabBarDelegate {
public:
    virtual ~MDCTabBarDelegate() = default;
    virtual bool tabBarShouldSelectItem(MDCTabBar&, const MDCTabBarItem&) { return true; }
    virtual void tabBarDidSelectItem(MDCTabBar&, const MDCTabBarItem&) {}
};

// A stand-in of the material components' tab bar: a row of equally wide title buttons and an
// indicator under the selected one. A tap asks the delegate, selects, then tells the delegate;
// selecting from code tells no one.
class MDCTabBar : public UIView {
public:
    explicit MDCTabBar(const CGRect& frame);

    const std::vector<MDCTabBarItem>& items() const { return items_; }
    void setItems(std::vector<MDCTabBarItem> items);
    std::optional<std::size_t> selectedIndex() const { return selected_; }
    void setSelectedItem(std::size_t index, bool animated);
    // The title button of item `index` (tap it to select the item).
    UIButton* itemButton(std::size_t index) const;
    // The indicator's frame under the selected item (empty when nothing is selected).
    CGRect indicatorFrame() const;

    std::weak_ptr<MDCTabBarDelegate> delegate;
    std::shared_ptr<MDCTabBarIndicatorTemplate> selectionIndicatorTemplate;
    void setSelectionIndicatorColor(UIColor color);
    void setItemTitleColor(UIColor color);
    // A hairline (1 point) of `color` along the bar's bottom edge; none until a colour is set.
    void setBottomDividerColor(UIColor color);
    std::optional<UIColor> bottomDividerColor() const;
    // How the items' titles are shown: as given, or in capitals (the items keep their titles).
    enum class TitleTextTransform { none, uppercase };
    void setTitleTextTransform(TitleTextTransform transform);

    void layoutSubviews() override;

private:
    void tapped(std::size_t index);
    void placeIndicator();
    std::optional<std::string> shownTitle(const std::optional<std::string>& title) const;

    std::vector<MDCTabBarItem> items_;
    std::vector<std::shared_ptr<UIButton>> buttons_;
    std::shared_ptr<UIView> indicator_;
    std::shared_ptr<UIView> divider_;
    TitleTextTransform titleTransform_ = TitleTextTransform::none;
    std::optional<std::size_t> selected_;
    UIColor titleColor_ = UIColor::white();
};

} // namespace platform
