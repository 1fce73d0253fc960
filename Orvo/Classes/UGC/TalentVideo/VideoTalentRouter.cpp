/*
 * Assembles the feed's module and opens the vote pop-up over it. The inputs reach the presenter
 * before the controller is handed out, because `viewLoaded` chooses its request from them. The
 * vote address is built once and then shared by the log entry, the pop-up and the caller.
 */
#include "Classes/UGC/TalentVideo/VideoTalentRouter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentInteractor.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentPresenter.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Classes/UGC/TalentVideo/VoteUserView.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<VideoTalentViewController> VideoTalentRouter::createModule(VideoTalentInput input) {
    auto module = beginModule<VideoTalentPresenter, VideoTalentViewController, VideoTalentInteractor>();
    module.presenter->open(std::move(input));
    return module.finish();
}

VoteAddress VideoTalentRouter::openVote(std::int64_t contestantID, std::int64_t competitionID,
                                        std::int64_t userID, std::int64_t videoID, const std::string& token) {
    VoteAddress vote = VoteAddress::make(contestantID, competitionID, userID, videoID, token);
    auto popUp = VoteUserView::make();
    popUp->delegate = viewController.get();
    // Logs `withoutToken` in both places, which keeps the viewer's login token out of analytics;
    // the pop-up gets the full address.
    AnalyticManager::shared().logZapVoteContentClicked("zap_vote_content_clicked", std::to_string(videoID),
                                                       vote.withoutToken, std::to_string(competitionID),
                                                       vote.withoutToken, "N/A");
    popUp->show(vote.address);
    // Returned so that the presenter can keep the address in its state.
    return vote;
}

} // namespace orvo
