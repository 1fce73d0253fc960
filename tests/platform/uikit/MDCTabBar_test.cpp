/*
 * Drives a tab bar through its buttons and from code, and checks the selection, the delegate calls
 * and the frame of the selection indicator. The bar asks an indicator template for a shape within
 * the selected item's rectangle, so the expected frames follow from the item width and the
 * template's height. A tap first asks the delegate and selects only if it agrees; a selection from
 * code skips the delegate.
 */
#include "platform/uikit/MDCTabBar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

// An underline along the bottom of the item, 2 points high unless told.
class Underline : public MDCTabBarIndicatorTemplate {
public:
    explicit Underline(double height = 2) : height_(height) {}
    // Measured up from the item's bottom edge: for an item 100 by 30 at the origin and a height of
    // 2, the rectangle is (0, 28, 100, 2).
    MDCTabBarIndicatorAttributes indicatorAttributes(const CGRect& item) const override {
        return {UIBezierPath::rect(
            {item.origin.x, item.origin.y + item.size.height - height_, item.size.width, height_})};
    }

private:
    double height_;
};

class Recorder : public MDCTabBarDelegate {
public:
    bool allow = true;
    std::vector<int> asked, selected;
    bool tabBarShouldSelectItem(MDCTabBar&, const MDCTabBarItem& item) override {
        // Noted before the answer is given, so a refused tap is found in asked but not in
        // selected.
        asked.push_back(item.tag);
        return allow;
    }
    void tabBarDidSelectItem(MDCTabBar&, const MDCTabBarItem& item) override { selected.push_back(item.tag); }
};

TEST(MDCTabBar, TapsAskTheDelegateThenSelectAndTheIndicatorFollows) {
    MDCTabBar bar({0, 0, 300, 30});
    auto recorder = std::make_shared<Recorder>();
    bar.delegate = recorder;
    bar.selectionIndicatorTemplate = std::make_shared<Underline>();
    // Three items share 300 points, 100 each. The tags equal the indexes here, which lets the
    // recorded tags be read as positions. Setting the items selects none of them, hence the empty
    // indicator frame.
    bar.setItems({{"One", 0}, {"Two", 1}, {std::nullopt, 2}});
    EXPECT_EQ(bar.indicatorFrame(), CGRect{});

    bar.setSelectedItem(0, false); // from code: the delegate hears nothing
    EXPECT_EQ(bar.indicatorFrame(), (CGRect{0, 28, 100, 2}));
    EXPECT_TRUE(recorder->asked.empty());

    bar.itemButton(2)->sendActions(touchUpInside);
    EXPECT_EQ(bar.selectedIndex(), 2u);
    EXPECT_EQ(bar.indicatorFrame(), (CGRect{200, 28, 100, 2}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(bar.itemButton(i)->isSelected(), i == 2) << "only the selected item's button is selected";
    bar.layoutIfNeeded();
    // Placing the indicator during layout must not ask for another layout, or the bar would never
    // come to rest.
    EXPECT_FALSE(bar.needsLayout()) << "a layout pass settles";
    EXPECT_EQ(recorder->selected, std::vector<int>{2});

    recorder->allow = false;
    bar.itemButton(1)->sendActions(touchUpInside);
    EXPECT_EQ(bar.selectedIndex(), 2u);
    EXPECT_EQ(recorder->asked, (std::vector<int>{2, 1}));
    EXPECT_EQ(recorder->selected, std::vector<int>{2});
}

// A tall indicator (the profiles' 13 of 35 points) is drawn under the titles: the selected title
// stays in front of it, and a tap on it still reaches the item.
TEST(MDCTabBar, ATallIndicatorLiesUnderTheTitles) {
    MDCTabBar bar({0, 0, 300, 35});
    bar.selectionIndicatorTemplate = std::make_shared<Underline>(13);
    bar.setItems({{"Videos", 1}, {"Competitions", 2}});
    bar.setSelectedItem(0, false);
    // Two items of 150 points each, and 35 - 13 = 22 for the top of the indicator.
    ASSERT_EQ(bar.indicatorFrame(), (CGRect{0, 22, 150, 13}));
    const auto& views = bar.subviews();
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.front()->frame(), bar.indicatorFrame()) << "drawn first, under the items";
    EXPECT_EQ(dynamic_cast<UIButton*>(views.front().get()), nullptr);
    // The point lies in the first item and also within the indicator, which covers y from 22 to
    // 35. The hit may be a view inside the button, so the loop climbs the superviews until it has
    // met the button or run out.
    UIView* hit = bar.hitTest({75, 28});
    ASSERT_NE(hit, nullptr);
    bool inItem = false;
    for (UIView* v = hit; v; v = v->superview())
        inItem = inItem || v == bar.itemButton(0);
    EXPECT_TRUE(inItem) << "the tap lands on the item, not on its indicator";
}

} // namespace
} // namespace platform
