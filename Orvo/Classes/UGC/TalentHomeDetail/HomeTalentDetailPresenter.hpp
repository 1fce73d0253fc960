#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailProtocols.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"

#include <vector>

namespace orvo {

class HomeTalentDetailRouter;

// Carries the category page's requests down and its answers up. Holds the page weakly.
class HomeTalentDetailPresenter
    : public ModulePresenter<HomeTalentDetailViewProtocol, HomeTalentDetailInteractorInputProtocol,
                             HomeTalentDetailRouter>,
      public HomeTalentDetailInteractorOutputProtocol {
public:
    // The first page: the page's loading state, then the request.
    void loadDetailVideos(std::int64_t competitionID, std::int64_t categoryID, std::int64_t page,
                          std::int64_t length);
    // A later page: the request only.
    void loadMoreDetailVideos(std::int64_t competitionID, std::int64_t categoryID, std::int64_t page,
                              std::int64_t length);
    // Opens the feed on the whole list at `index`.
    void openVideoTalent(std::vector<VideoTalentEntityModel> videos, std::int64_t videoID,
                         std::int64_t categoryID, std::int64_t index);

    void detailVideosAnswered(ApiOutcome<HomeTalentDetailEntity> outcome) override;
};

} // namespace orvo
