#include "Classes/UI/Account/EmailVerify/EmailVerifyRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyInteractor.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<EmailVerifyViewController> EmailVerifyRouter::createModule() {
    return beginModule<EmailVerifyPresenter>().finish();
}

} // namespace orvo
