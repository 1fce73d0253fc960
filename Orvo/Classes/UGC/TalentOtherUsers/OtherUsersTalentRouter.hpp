#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class OtherUsersTalentViewController;

// Navigation away from a creator's profile: the feed, a competition's detail, the follower list.
// Each builds its screen and pushes it on the profile's navigation controller; with the profile
// gone, or outside a navigation controller, the screen is dropped.
class OtherUsersTalentRouter : public ModuleRouter<OtherUsersTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<OtherUsersTalentViewController> createModule(std::int64_t userID);

    // The feed on `videos` (empty: it loads the source's own), bottom bar hidden.
    void openVideoFeed(std::vector<VideoTalentEntityModel> videos, std::int64_t userID, std::int64_t index,
                       const std::string& source);
    // Logs "Open Competition Detail"; bottom bar hidden.
    void openCompetitionDetail(std::int64_t competitionID);
    // The follower (true) or following list; the bottom bar stays.
    void openFollowList(std::int64_t userID, bool isFollowers);
};

} // namespace orvo
