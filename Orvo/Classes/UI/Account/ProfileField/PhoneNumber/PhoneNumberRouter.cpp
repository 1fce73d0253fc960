#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberInteractor.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<PhoneNumberViewController> PhoneNumberRouter::createModule() {
    return beginModule<PhoneNumberPresenter>().finish();
}

} // namespace orvo
