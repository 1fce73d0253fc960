#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvo {

class UsersTalentNewViewController;

// Navigation away from the screen `UsersTalentNewViewController`. Every step does nothing when the
// screen has gone or is not in a navigation controller.
class UsersTalentNewRouter : public ModuleRouter<UsersTalentNewViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<UsersTalentNewViewController> createModule();

    // Pushes the short-video settings.
    virtual void openSettings();
    // Pushes the followers (or followed users) of `userID`.
    virtual void openFollowList(std::int64_t userID, bool isFollowers);
    // Pushes the feed on the user's videos, starting at `index` (bottom bar hidden, animated).
    virtual void openVideos(const std::vector<VideoTalentEntityModel>& videos, std::size_t index);
    // Pushes a competition's detail with a 0.3 s fade, the bottom bar hidden.
    virtual void openCompetition(std::int64_t competitionID);

    virtual ~UsersTalentNewRouter() = default;
};

} // namespace orvo
