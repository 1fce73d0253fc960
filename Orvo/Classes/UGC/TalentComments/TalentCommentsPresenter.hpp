#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsProtocols.hpp"

namespace orvo {

class TalentCommentsRouter;

// Passes the comment answers to the screen. A post counts as done only with status 200; an
// undecodable list answer only stops the indicator; a failed probe removes the judges' tab.
class TalentCommentsPresenter
    : public ModulePresenter<TalentCommentsViewProtocol, TalentCommentsInteractorInputProtocol,
                             TalentCommentsRouter>,
      public TalentCommentsInteractorOutputProtocol {
public:
    void userCommentsAnswered(ApiOutcome<TalentCommentsEntity> outcome) override;
    void judgeCommentsAnswered(ApiOutcome<TalentCommentJudgeEntity> outcome) override;
    void commentPostAnswered(ApiOutcome<TalentCommentsEntity> outcome) override;
    void judgeProbeAnswered(ApiOutcome<TalentCommentJudgeEntity> outcome) override;
};

} // namespace orvo
