#include "Classes/UGC/TalentUsersNew/UsersTalentNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewInteractor.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<UsersTalentNewViewController> UsersTalentNewRouter::createModule() {
    return beginModule<UsersTalentNewPresenter>().finish();
}

} // namespace orvo
