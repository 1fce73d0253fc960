#pragma once

#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <vector>

namespace orvo {

// A small badge image over a tab of a tab bar; its tag is the tab's index.
class ImageTabBadge : public platform::UIImageView {
public:
    using platform::UIImageView::UIImageView;
};

// Shows a badge over every tab whose count is above 0 and removes the badges of tabs whose count
// is 0; tabs beyond the counts keep what they have.
void setBadges(platform::UITabBarController& tabBarController, const std::vector<int>& counts);
// Adds a badge 12 points right of the centre of tab `index`.
void addBadge(platform::UITabBarController& tabBarController, int index);

} // namespace orvo
