#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentProtocols.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

class OtherUsersTalentRouter;

// Carries a creator profile's wishes to the interactor and router, and the answers back to the
// page with its loading switches. Holds the page weakly; owns interactor and router; keeps no state.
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

    void didGetUserProfile(OtherUsersTalentProfileEntity answer) override;
    void didFailGetUserProfile(const std::string& message) override;
    void didFollowUser(OtherUsersTalentProfileEntity answer) override;
    void didFailFollowUser(const std::string& message) override;
    void didUnfollowUser(OtherUsersTalentProfileEntity answer) override;
    void didFailUnfollowUser(const std::string& message) override;
    void didGetUserVideos(VideoTalentEntity answer) override;
    void didGetMoreUserVideos(VideoTalentEntity answer) override;
    void didFailGetUserVideos(const std::string& message) override;
    void didFailGetMoreUserVideos() override;
    void didGetUserCompetitions(OtherUsersTalentCompetitionEntity answer) override;
    void didGetMoreUserCompetitions(OtherUsersTalentCompetitionEntity answer) override;
    void didFailGetUserCompetitions(const std::string& message) override;
    void didFailGetMoreUserCompetitions() override;
};

} // namespace orvo
