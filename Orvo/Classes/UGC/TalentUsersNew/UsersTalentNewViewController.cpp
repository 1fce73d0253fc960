#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITabBarController.hpp"

namespace orvo {

UsersTalentNewViewController::UsersTalentNewViewController()
    : BaseViewController("UsersTalentNewViewController"),
      tasksBadgeImage(std::make_shared<platform::UIImageView>(platform::CGRect{0, 0, 18, 18})) {
    registerTitledScreenNib(nibName(), "Profile");
    tasksBadgeImage->setAccessibilityIdentifier("profile.tasks.badge");
    tasksBadgeImage->layer()->setCornerRadius(9);
    tasksBadgeImage->setClipsToBounds(true);
    tasksBadgeImage->setHidden(true);
}

void UsersTalentNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto tasksLabel = std::make_shared<platform::UILabel>(platform::CGRect{16, 120, 60, 24});
    tasksLabel->setAccessibilityIdentifier("profile.tasks");
    tasksLabel->setText("Tasks");
    tasksLabel->setTextColor(platform::UIColor::white());
    view()->addSubview(tasksLabel);
    tasksBadgeImage->setFrame({70, 116, 18, 18});
    view()->addSubview(tasksBadgeImage);
}

void UsersTalentNewViewController::refreshTaskBadge() {
    const bool hasNew = isHaveNew.value_or(false);
    tasksBadgeImage->setImage(hasNew ? platform::UIImage::named("ic_badge_ZAP") : nullptr);
    tasksBadgeImage->setHidden(!hasNew);
    if (auto* tabBar = tabBarController()) {
        setBadges(*tabBar, {0, 0, 0, 0, hasNew ? 1 : 0});
    }
}

} // namespace orvo
