/*
 * Builds the web search module. The presenter gets its address before finish() hands out the
 * screen, because viewDidLoad asks for the load and an empty address would load nothing.
 */
#include "Classes/UGC/TalentSearchWeb/SearchTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentInteractor.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentPresenter.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<SearchTalentViewController> SearchTalentRouter::createModule(std::string urlLink) {
    auto module = beginModule<SearchTalentPresenter, SearchTalentViewController, SearchTalentInteractor>();
    module.presenter->open(std::move(urlLink));
    return module.finish();
}

} // namespace orvo
