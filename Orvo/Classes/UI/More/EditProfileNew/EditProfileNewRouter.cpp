#include "Classes/UI/More/EditProfileNew/EditProfileNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateViewController.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailViewController.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameViewController.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderViewController.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameViewController.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberViewController.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewInteractor.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewPresenter.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <functional>
#include <utility>

namespace orvo {

namespace {

using Factory = std::function<std::shared_ptr<platform::UIViewController>()>;

const std::vector<std::pair<std::string, Factory>>& editors() {
    static const std::vector<std::pair<std::string, Factory>> table = {
        {"Nickname", [] { return ModuleBuilder::createNicknameModule(); }},
        {"Full Name", [] { return ModuleBuilder::createFullNameModule(); }},
        {"Birthdate", [] { return ModuleBuilder::createBirthdateModule(); }},
        {"Gender", [] { return ModuleBuilder::createGenderModule(); }},
        {"Email", [] { return ModuleBuilder::createEmailModule(); }},
        {"Phone Number", [] { return ModuleBuilder::createPhoneNumberModule(); }},
        {"Interests", [] { return ModuleBuilder::createInterestNewModule(); }},
        {"Change Password", [] { return ModuleBuilder::createChangePasswordModule(); }},
    };
    return table;
}

} // namespace

const std::vector<std::string>& EditProfileNewRouter::rows() {
    static const std::vector<std::string> titles = [] {
        std::vector<std::string> all;
        for (const auto& entry : editors()) {
            all.push_back(entry.first);
        }
        return all;
    }();
    return titles;
}

std::shared_ptr<EditProfileNewViewController> EditProfileNewRouter::createModule() {
    return beginModule<EditProfileNewPresenter>().finish();
}

void EditProfileNewRouter::openRow(const std::string& row) {
    auto* screen = viewController.get();
    auto* navigation = screen != nullptr ? screen->navigationController() : nullptr;
    if (navigation == nullptr) {
        return;
    }
    for (const auto& entry : editors()) {
        if (entry.first == row) {
            navigation->pushViewController(entry.second(), true);
            return;
        }
    }
}

} // namespace orvo
