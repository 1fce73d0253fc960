#include "Classes/UI/Account/ProfileField/Email/EmailRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<EmailViewController> EmailRouter::createModule() {
    return beginModule<EmailPresenter>().finish();
}

} // namespace orvo
