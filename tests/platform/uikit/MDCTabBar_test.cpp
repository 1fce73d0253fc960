#include "platform/uikit/MDCTabBar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

// An underline of 2 points along the bottom of the item.
class Underline : public MDCTabBarIndicatorTemplate {
public:
    MDCTabBarIndicatorAttributes indicatorAttributes(const CGRect& item) const override {
        return {
            UIBezierPath::rect({item.origin.x, item.origin.y + item.size.height - 2, item.size.width, 2})};
    }
};

class Recorder : public MDCTabBarDelegate {
public:
    bool allow = true;
    std::vector<int> asked, selected;
    bool tabBarShouldSelectItem(MDCTabBar&, const MDCTabBarItem& item) override {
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
    bar.setItems({{"One", 0}, {"Two", 1}, {std::nullopt, 2}});
    EXPECT_EQ(bar.indicatorFrame(), CGRect{});

    bar.setSelectedItem(0, false); // from code: the delegate hears nothing
    EXPECT_EQ(bar.indicatorFrame(), (CGRect{0, 28, 100, 2}));
    EXPECT_TRUE(recorder->asked.empty());

    bar.itemButton(2)->sendActions(touchUpInside);
    EXPECT_EQ(bar.selectedIndex(), 2u);
    EXPECT_EQ(bar.indicatorFrame(), (CGRect{200, 28, 100, 2}));
    EXPECT_EQ(recorder->selected, std::vector<int>{2});

    recorder->allow = false;
    bar.itemButton(1)->sendActions(touchUpInside);
    EXPECT_EQ(bar.selectedIndex(), 2u);
    EXPECT_EQ(recorder->asked, (std::vector<int>{2, 1}));
    EXPECT_EQ(recorder->selected, std::vector<int>{2});
}

} // namespace
} // namespace platform
