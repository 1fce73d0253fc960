/*
 * Runs the share action of a short video: the tap is logged first, then a sheet holding the built
 * text is presented on the given screen.
 */
#include "Classes/UGC/TalentVideo/VideoShare.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "platform/uikit/UIActivityViewController.hpp"

#include <memory>

namespace orvo {

std::string videoShareText(const VideoTalentEntityModel& video) {
    std::string text = "Ayo tonton dan dukung ";
    text += video.title;
    text += " dari ";
    text += video.author.displayName;
    text += " di ";
    text += video.shareLink;
    text += " #orvoplus #zap";
    return text;
}

void shareVideo(const VideoTalentEntityModel* video, platform::UIViewController* presenter) {
    if (!video) {
        return;
    }
    AnalyticManager::shared().logZapSharedClicked(
        std::to_string(video->author.userID), video->author.displayName, std::to_string(video->id),
        video->title, std::to_string(video->competition.competitionID), video->competition.title);
    // Tested after the log call, so a share with no screen to present from is still counted
    // although no sheet appears.
    if (!presenter) {
        return;
    }
    auto sheet = std::make_shared<platform::UIActivityViewController>(
        std::vector<std::string>{videoShareText(*video)});
    presenter->present(sheet, true);
}

} // namespace orvo
