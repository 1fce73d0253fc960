#include "Classes/UI/Account/PasswordVerify/PasswordVerifyRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyInteractor.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<PasswordVerifyViewController>
PasswordVerifyRouter::createModule(std::string username, std::string otp, std::string phoneCode) {
    auto module = beginModule<PasswordVerifyPresenter>();
    module.view->username = std::move(username);
    module.view->otp = std::move(otp);
    module.view->phoneCode = std::move(phoneCode);
    return module.finish();
}

} // namespace orvo
