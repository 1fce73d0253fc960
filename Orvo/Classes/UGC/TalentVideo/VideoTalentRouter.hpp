#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentVideo/VoteAddress.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

struct VideoTalentInput;

class VideoTalentViewController;

// Navigation away from the screen `VideoTalentViewController`.
class VideoTalentRouter : public ModuleRouter<VideoTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<VideoTalentViewController> createModule(VideoTalentInput input);

    // The vote page of a video: logs "zap_vote_content_clicked" with the address without its token,
    // opens the vote pop-up on the address (over the key window, the feed as its delegate) and hands
    // the address back.
    VoteAddress openVote(std::int64_t contestantID, std::int64_t competitionID, std::int64_t userID,
                         std::int64_t videoID, const std::string& token);
};

} // namespace orvo
