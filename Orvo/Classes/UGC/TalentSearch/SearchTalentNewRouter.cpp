#include "Classes/UGC/TalentSearch/SearchTalentNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewInteractor.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<SearchTalentNewViewController> SearchTalentNewRouter::createModule() {
    return beginModule<SearchTalentNewPresenter>().finish();
}

} // namespace orvo
