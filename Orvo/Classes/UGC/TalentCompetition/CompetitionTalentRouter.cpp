#include "Classes/UGC/TalentCompetition/CompetitionTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentInteractor.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentPresenter.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<CompetitionTalentViewController> CompetitionTalentRouter::createModule() {
    return beginModule<CompetitionTalentPresenter>().finish();
}

} // namespace orvo
