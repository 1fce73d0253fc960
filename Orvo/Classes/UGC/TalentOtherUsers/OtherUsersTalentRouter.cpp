#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentInteractor.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<OtherUsersTalentViewController> OtherUsersTalentRouter::createModule(std::int64_t userID) {
    auto module = beginModule<OtherUsersTalentPresenter>();
    module.view->userID = userID;
    return module.finish();
}

} // namespace orvo
