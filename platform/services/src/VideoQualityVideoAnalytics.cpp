/*
 * Turns playback and ad break events into entries in the shared VideoQualityService log. Apart
 * from the player it holds and the cleaned-up flag, the object keeps no state here, and it does
 * not enforce an order between the events.
 */
#include "platform/services/VideoQualityVideoAnalytics.hpp"

#include "platform/services/VideoQualityService.hpp"

namespace platform {

void VideoQualityVideoAnalytics::setPlayer(std::shared_ptr<AVPlayer> player,
                                           std::optional<std::string> address) {
    ServiceParameters parameters;
    // The address is logged only together with a player. This test must come before player is
    // moved into player_, since a moved-from shared_ptr is null.
    if (player && address) {
        parameters.emplace("url", std::move(*address));
    }
    player_ = std::move(player);
    VideoQualityService::shared().recordCall({"setPlayer", "", std::move(parameters)});
}

void VideoQualityVideoAnalytics::reportPlaybackRequested(const ServiceParameters& contentInfo) {
    VideoQualityService::shared().recordCall({"reportPlaybackRequested", "", contentInfo});
}

void VideoQualityVideoAnalytics::reportAdBreakStarted(int adPlayer, int adType,
                                                      const ServiceParameters& adBreakInfo) {
    ServiceParameters parameters = adBreakInfo;
    // The explicit arguments win over entries of the same name in adBreakInfo, which is copied so
    // the caller's map stays unchanged.
    parameters.insert_or_assign("adPlayer", std::int64_t{adPlayer});
    parameters.insert_or_assign("adType", std::int64_t{adType});
    VideoQualityService::shared().recordCall({"reportAdBreakStarted", "", std::move(parameters)});
}

void VideoQualityVideoAnalytics::reportAdBreakEnded() {
    VideoQualityService::shared().recordCall({"reportAdBreakEnded", "", {}});
}

void VideoQualityVideoAnalytics::reportPlaybackEnded() {
    VideoQualityService::shared().recordCall({"reportPlaybackEnded", "", {}});
}

void VideoQualityVideoAnalytics::cleanup() {
    cleanedUp_ = true;
    VideoQualityService::shared().recordCall({"cleanup", "videoAnalytics", {}});
}

} // namespace platform
