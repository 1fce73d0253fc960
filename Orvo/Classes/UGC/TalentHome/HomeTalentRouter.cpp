#include "Classes/UGC/TalentHome/HomeTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentHome/HomeTalentInteractor.hpp"
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<HomeTalentViewController> HomeTalentRouter::createModule() {
    return beginModule<HomeTalentPresenter>().finish();
}

} // namespace orvo
