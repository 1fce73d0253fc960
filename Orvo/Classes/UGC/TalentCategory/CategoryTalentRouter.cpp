#include "Classes/UGC/TalentCategory/CategoryTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentInteractor.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentPresenter.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<CategoryTalentViewController> CategoryTalentRouter::createModule() {
    return beginModule<CategoryTalentPresenter>().finish();
}

} // namespace orvo
