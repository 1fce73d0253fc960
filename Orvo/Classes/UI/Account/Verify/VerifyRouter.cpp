#include "Classes/UI/Account/Verify/VerifyRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/Verify/VerifyInteractor.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<VerifyViewController> VerifyRouter::createModule(VerifyInput input) {
    auto module = beginModule<VerifyPresenter>();
    auto& view = *module.view;
    view.username = std::move(input.username);
    view.password = std::move(input.password);
    view.fullname = std::move(input.fullname);
    view.dob = std::move(input.dob);
    view.gender = std::move(input.gender);
    view.type = std::move(input.type);
    view.emailEditProfile = std::move(input.emailEditProfile);
    view.phoneEditProfile = input.phoneEditProfile;
    view.phoneCode = std::move(input.phoneCode);
    return module.finish();
}

} // namespace orvo
