#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/TabBar/TabBarLook.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentViewController.hpp"
#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarItem.hpp"

#include <utility>

namespace orvo {

void TabBarTalentViewController::viewDidLoad() {
    UITabBarController::viewDidLoad();
    applyTabBarLook(tabBar());
    std::pair<std::shared_ptr<platform::UIViewController>, const char*> tabs[] = {
        {ModuleBuilder::createHomeTalentModule(), "Home"},
        {ModuleBuilder::createCompetitionTalentModule(), "Competition"},
        {ModuleBuilder::createUploadTalentModule(), "Upload"},
        {ModuleBuilder::createSearchTalentNewModule(), "Search"},
        {ModuleBuilder::createUsersTalentNewModule(), "Profile"},
    };
    std::vector<std::shared_ptr<platform::UIViewController>> controllers;
    for (auto& [root, title] : tabs) {
        auto navigation = std::make_shared<platform::UINavigationController>(root);
        navigation->setTitle(std::string(title));
        controllers.push_back(std::move(navigation));
    }
    setViewControllers(std::move(controllers));
    setSelectedIndex(0);
}

} // namespace orvo
