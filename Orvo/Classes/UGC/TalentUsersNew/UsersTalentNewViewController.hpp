#pragma once

#include "App/Base/BaseViewController.hpp"
#include "platform/uikit/UIImageView.hpp"

#include <memory>
#include <optional>

namespace orvo {

class UsersTalentNewPresenter;

// The user's own short-video profile.
class UsersTalentNewViewController : public BaseViewController {
public:
    UsersTalentNewViewController();

    std::shared_ptr<UsersTalentNewPresenter> presenter;

    // Whether a task group is still unchecked (absent counts as false); the section's tab bar sets it.
    std::optional<bool> isHaveNew;
    // The badge on the screen's Tasks tab ("ic_badge_ZAP" while there is something new).
    std::shared_ptr<platform::UIImageView> tasksBadgeImage;

    // Shows or clears the Tasks badge after `isHaveNew`, and the Profile tab's badge of the
    // section's tab bar with it.
    void refreshTaskBadge();

    void viewDidLoad() override;
};

} // namespace orvo
