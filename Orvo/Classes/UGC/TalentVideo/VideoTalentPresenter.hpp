#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentProtocols.hpp"

namespace orvo {

class VideoTalentRouter;

// Carries the feed's requests to the interactor and the answers to the feed. Holds the feed
// weakly; owns interactor and router. An undecodable answer was printed by the decoder and goes no
// further, except for a like or follow, whose cell is put back.
class VideoTalentPresenter
    : public ModulePresenter<VideoTalentViewProtocol, VideoTalentInteractorInputProtocol, VideoTalentRouter>,
      public VideoTalentInteractorOutputProtocol {
public:
    void followAnswered(std::int64_t userID, bool follow, ApiOutcome<VideoTalentEntity> outcome) override;
    void viewAnswered(ApiOutcome<VideoViewEntity> outcome) override;
    void likeAnswered(std::int64_t videoID, const std::string& type,
                      ApiOutcome<VideoLikeEntity> outcome) override;
    void videosAnswered(ApiOutcome<VideoTalentEntity> outcome) override;
    void videoAnswered(ApiOutcome<VideoTalentEntityObject> outcome) override;

private:
    // A transport failure: hideLoading then showError; true when the outcome was one.
    bool reportedTransportFailure(const ApiFailure* failure);
};

} // namespace orvo
