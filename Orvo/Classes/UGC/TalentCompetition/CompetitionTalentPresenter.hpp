#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentProtocols.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class CompetitionTalentRouter;

// Sends the three list requests at once and counts them until answered; passes the join and the
// upload-data step through. Holds the screen weakly.
class CompetitionTalentPresenter
    : public ModulePresenter<CompetitionTalentViewProtocol, CompetitionTalentInteractorInputProtocol,
                             CompetitionTalentRouter>,
      public CompetitionTalentInteractorOutputProtocol {
public:
    // List requests sent and not yet answered.
    int isNetworkPending = 0;

    void loadCompetitionLists();
    void join(std::int64_t competitionId);
    void uploadData(std::int64_t competitionId, const std::string& title);

    void didGetCompetitionList(CompetitionTalentEntity answer, ComListType type) override;
    void didFailCompetitionList() override;
    void didJoinCompetition(std::int64_t code, std::int64_t competitionId) override;
    void didPostUploadData(CategoryTalentPostEntity answer) override;
    void didFail(const std::string& message) override;

private:
    void listAnswered();
};

} // namespace orvo
