/*
 * Brings the badges on a tab bar in line with a list of counts in two passes: the first removes
 * badges whose count is 0 and marks the tabs it found badges for, the second adds those still
 * missing. A badge is matched to its tab by its tag, which addBadge() sets to the index.
 */
#include "Classes/CustomView/ImageTabBadge.hpp"

#include <cstdio>

namespace orvo {

using namespace platform;

void setBadges(UITabBarController& tabBarController, const std::vector<int>& counts) {
    std::vector<bool> present(counts.size(), false);
    UITabBar& bar = tabBarController.tabBar();
    // A local copy of the list, so removing a badge does not disturb the loop.
    std::vector<std::shared_ptr<UIView>> subviews = bar.subviews();
    for (const auto& subview : subviews) {
        auto* badge = dynamic_cast<ImageTabBadge*>(subview.get());
        if (!badge)
            continue;
        int index = badge->tag();
        if (index < 0 || static_cast<std::size_t>(index) >= counts.size())
            continue;
        if (counts[static_cast<std::size_t>(index)] == 0)
            badge->removeFromSuperview();
        present[static_cast<std::size_t>(index)] = true;
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (present[i] || counts[i] <= 0)
            continue;
        std::printf("indexs = %zu\n", i);
        addBadge(tabBarController, static_cast<int>(i));
    }
}

void addBadge(UITabBarController& tabBarController, int index) {
    UITabBar& bar = tabBarController.tabBar();
    if (bar.items().empty())
        return;
    CGFloat width = bar.frame().width();
    auto count = static_cast<CGFloat>(bar.items().size());
    auto badge = std::make_shared<ImageTabBadge>(CGRect{0, 0, 18, 18});
    CGFloat tabWidth = width / count;
    // With 4 tabs on a bar 400 wide, tab 1 has its centre at 200 - 50 = 150, so the badge goes to
    // 162.
    badge->setCenter({tabWidth * (index + 1) - tabWidth * 0.5 + 12, 11});
    badge->layer()->setCornerRadius(badge->frame().width() / 2);
    badge->setClipsToBounds(true);
    badge->setImage(UIImage::named("ic_badge_ZAP"));
    badge->setContentMode(UIViewContentMode::scaleAspectFit);
    badge->setTag(index);
    bar.addSubview(badge);
}

} // namespace orvo
