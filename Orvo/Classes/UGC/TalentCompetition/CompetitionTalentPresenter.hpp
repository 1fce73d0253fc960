#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentProtocols.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentState.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class CompetitionTalentRouter;

// Owns what the Competition tab shows: sends the three list requests at once, keeps each group's
// answer and fold, and walks the join and upload road. Holds the screen weakly.
class CompetitionTalentPresenter
    : public ModulePresenter<CompetitionTalentViewProtocol, CompetitionTalentInteractorInputProtocol,
                             CompetitionTalentRouter>,
      public CompetitionTalentInteractorOutputProtocol {
public:
    const CompetitionTalentState& state() const { return state_; }

    void loadCompetitionLists();
    void setExpanded(ComListType type, bool isOpen);
    void join(std::int64_t competitionId);
    // The user confirmed `file` under `title` in the preview: registers it with the accepted
    // competition.
    void uploadConfirmed(const platform::URL& file, const std::string& title);

    void listAnswered(ComListType type, ApiOutcome<CompetitionTalentEntity> outcome) override;
    void joinAnswered(std::int64_t competitionId, ApiOutcome<JoinCompetitionModel> outcome) override;
    void uploadDataAnswered(ApiOutcome<CategoryTalentPostEntity> outcome) override;

private:
    void drawLists();
    void drawJoinStep(const CompetitionJoin::Step& step);

    CompetitionTalentState state_;
};

} // namespace orvo
