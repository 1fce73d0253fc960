#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntityModel.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

class TalentComDetailViewController;
class TalentComDetailInteractor;
class TalentComDetailRouter;

// The state of the screen `TalentComDetailViewController` and what it asks of its interactor and router.
class TalentComDetailPresenter : public ModulePresenter<TalentComDetailViewController,
                                                        TalentComDetailInteractor, TalentComDetailRouter> {
public:
    std::optional<std::int64_t> competitionId;
    std::optional<CompetitionTalentEntityModel> competition;
};

} // namespace orvo
