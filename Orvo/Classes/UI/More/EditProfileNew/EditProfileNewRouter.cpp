/*
 * Builds the profile editing module and pushes the screens reached from its page. A row's name is
 * looked up in a table of factories, and the matching editor is built only when it is about to be
 * pushed. The interest picker takes its own path, because it needs the interests handed to it as
 * input. Both paths first fetch the page and its navigation controller and stop quietly when
 * either is gone.
 */
#include "Classes/UI/More/EditProfileNew/EditProfileNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"
#include "Classes/UI/Account/InterestNew/Model/InterestNewInput.hpp"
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

using EditorFactory = std::function<std::shared_ptr<platform::UIViewController>()>;

// The names are the keys openRow compares its argument with, so they must equal the strings the
// page sends, letter for letter. Each entry holds a function instead of a screen: the table is
// built once and lives on, while each push calls its factory again.
const std::vector<std::pair<std::string, EditorFactory>>& profileEditors() {
    static const std::vector<std::pair<std::string, EditorFactory>> table = {
        {"Nickname", [] { return ModuleBuilder::createNicknameModule(); }},
        {"Full Name", [] { return ModuleBuilder::createFullNameModule(); }},
        {"Birthdate", [] { return ModuleBuilder::createBirthdateModule(); }},
        {"Gender", [] { return ModuleBuilder::createGenderModule(); }},
        {"Phone Number", [] { return ModuleBuilder::createPhoneNumberModule(); }},
        {"Email", [] { return ModuleBuilder::createEmailModule(); }},
        {"Change Password", [] { return ModuleBuilder::createChangePasswordModule(); }},
    };
    return table;
}

} // namespace

std::shared_ptr<EditProfileNewViewController> EditProfileNewRouter::createModule() {
    return beginModule<EditProfileNewPresenter, EditProfileNewViewController, EditProfileNewInteractor>()
        .finish();
}

void EditProfileNewRouter::openRow(const std::string& row) {
    auto* screen = viewController.get();
    auto* navigation = screen != nullptr ? screen->navigationController() : nullptr;
    if (navigation == nullptr) {
        return;
    }
    for (const auto& entry : profileEditors()) {
        if (entry.first == row) {
            navigation->pushViewController(entry.second(), true);
            return;
        }
    }
}

void EditProfileNewRouter::goToInterest(const std::vector<InterestProfileModel>& interests,
                                        const std::vector<std::int64_t>& ids) {
    auto* screen = viewController.get();
    auto* navigation = screen != nullptr ? screen->navigationController() : nullptr;
    if (navigation == nullptr) {
        return;
    }
    InterestNewInput input;
    // The picker has its own interest type, so id, name and image are copied over one by one; the
    // chosen ids travel separately.
    for (const auto& interest : interests) {
        input.interests.push_back(InterestData{interest.id, interest.name, interest.image});
    }
    input.chosen = ids;
    input.fromEditProfile = true;
    // The input is moved out here, so nothing may read it after this line.
    navigation->pushViewController(ModuleBuilder::createInterestNewModule(std::move(input)), true);
}

} // namespace orvo
