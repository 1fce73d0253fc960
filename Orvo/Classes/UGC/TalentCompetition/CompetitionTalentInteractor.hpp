#pragma once

#include "Classes/UGC/TalentCompetition/CompetitionTalentProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The requests of the competition lists: the three groups, the join and the upload data.
class CompetitionTalentInteractor : public CompetitionTalentInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void getCompetitionList(ComListType type) override;
    void joinCompetition(std::int64_t competitionId) override;
    void postUploadData(std::int64_t competitionId, const std::string& title) override;
};

} // namespace orvo
