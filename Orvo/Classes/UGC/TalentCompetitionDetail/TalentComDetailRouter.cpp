#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailInteractor.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<TalentComDetailViewController>
TalentComDetailRouter::createModuleWithCompetitionId(std::int64_t competitionId) {
    auto module = beginModule<TalentComDetailPresenter>();
    module.presenter->competitionId = competitionId;
    return module.finish();
}

std::shared_ptr<TalentComDetailViewController>
TalentComDetailRouter::createModuleWithCompetition(CompetitionTalentEntityModel competition) {
    auto module = beginModule<TalentComDetailPresenter>();
    module.presenter->competition = competition;
    module.view->competition = std::move(competition);
    return module.finish();
}

} // namespace orvo
