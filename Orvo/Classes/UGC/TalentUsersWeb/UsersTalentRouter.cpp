/*
 * Builds the web profile module by naming its presenter, page and interactor types to the shared
 * assembly helper, whose finish() gives back the page.
 */
#include "Classes/UGC/TalentUsersWeb/UsersTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentInteractor.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentPresenter.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentViewController.hpp"

namespace orvo {

std::shared_ptr<UsersTalentViewController> UsersTalentRouter::createModule() {
    return beginModule<UsersTalentPresenter, UsersTalentViewController, UsersTalentInteractor>().finish();
}

} // namespace orvo
