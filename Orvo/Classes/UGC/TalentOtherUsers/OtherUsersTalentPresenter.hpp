#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentProtocols.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

class OtherUsersTalentRouter;

// Carries a creator profile's wishes to the interactor and router, and the answers back to the
// page with its loading switches. Holds the page weakly; owns interactor and router.
class OtherUsersTalentPresenter
    : public ModulePresenter<OtherUsersTalentViewProtocol, OtherUsersTalentInteractorInputProtocol,
                             OtherUsersTalentRouter>,
      public OtherUsersTalentInteractorOutputProtocol {
public:
    void loadUserProfile(std::int64_t userID);
    void followUser(std::int64_t userID);
    void unfollowUser(std::int64_t userID);
    // A first page shows the tab's loading; a further page marks the load-more as under way.
    void loadUserVideos(std::int64_t userID, std::int64_t page, std::int64_t length, bool isLoadMore);
    void loadUserCompetitions(std::int64_t userID, std::int64_t page, std::int64_t length, bool isLoadMore);
    void openVideoFeed(std::vector<VideoTalentEntityModel> videos, std::int64_t userID, std::int64_t index,
                       const std::string& source);
    void openFollowers(std::int64_t userID);
    void openCompetitionDetail(std::int64_t competitionID);

    // An answer that decodes goes to the page whatever its status says; a transport failure or a
    // body that does not decode ("Internal Error") shows its text. A further page's failure only
    // ends the load-more.
    void profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) override;
    void followAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) override;
    void unfollowAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) override;
    void videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) override;
    void competitionsAnswered(bool isLoadMore,
                              ApiOutcome<OtherUsersTalentCompetitionEntity> outcome) override;
};

} // namespace orvo
