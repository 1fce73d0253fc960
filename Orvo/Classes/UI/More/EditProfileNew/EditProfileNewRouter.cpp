#include "Classes/UI/More/EditProfileNew/EditProfileNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewInteractor.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewPresenter.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<EditProfileNewViewController> EditProfileNewRouter::createModule() {
    return beginModule<EditProfileNewPresenter>().finish();
}

} // namespace orvo
