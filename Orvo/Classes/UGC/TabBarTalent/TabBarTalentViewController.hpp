#pragma once

#include "platform/uikit/UITabBarController.hpp"

namespace orvo {

// The short-video pillar: tabs home (0), competitions (1), upload (2), search (3) and profile (4),
// each a navigation controller around its root screen.
class TabBarTalentViewController : public platform::UITabBarController {
public:
    TabBarTalentViewController() = default;

    void viewDidLoad() override;
};

} // namespace orvo
