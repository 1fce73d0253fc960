#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentHome/HomeTalentProtocols.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"

#include <string>
#include <vector>

namespace orvo {

class HomeTalentRouter;

// Carries the home's requests down and its answers up. Holds the home weakly.
class HomeTalentPresenter
    : public ModulePresenter<HomeTalentViewProtocol, HomeTalentInteractorInputProtocol, HomeTalentRouter>,
      public HomeTalentInteractorOutputProtocol {
public:
    // Opens the feed on `videos` at `index`, hiding the bottom bar.
    void openVideoFeed(std::vector<VideoTalentEntityModel> videos, std::int64_t competitionId,
                       std::int64_t categoryId, std::int64_t index, const std::string& videoType);

    void homeAnswered(ApiOutcome<HomeTalentEntity> outcome) override;
    void homeCompetitionAnswered(ApiOutcome<HomeTalentDescriptionEntity> outcome) override;

private:
    // A client or status failure shows its text; an undecodable answer only stops the loading.
    void failed(const ApiFailure& failure);
};

} // namespace orvo
