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

    void didFetchHome(HomeTalentEntity answer) override;
    void didFetchHomeCompetition(HomeTalentDescriptionEntity answer) override;
    void didFailFetch(const std::string& message) override;
    void didFailDecode() override;
};

} // namespace orvo
