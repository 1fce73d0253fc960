#pragma once

#include "Analytics/ConvivaContent.hpp"
#include "Analytics/NetworkTechnology.hpp"
#include "Core/Network/Models/DataLink.hpp"
#include "Core/Network/Models/NPlayerType.hpp"
#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "platform/services/ServiceCall.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AVPlayer;
class VideoQualityAnalytics;
class VideoQualityVideoAnalytics;
} // namespace platform

namespace orvo {

// Content information of a monitored playback: text keys to text, integer or boolean values.
using ContentInfo = platform::ServiceParameters;

// The app's one wrapper over the video-quality service: it creates the service's analytics
// objects for the build, opens a monitored session for a player with its content information,
// and reports the start and end of ad breaks. Players end their sessions through the fields.
// Main thread only.
class ConvivaManager {
public:
    static ConvivaManager& shared();

    ConvivaManager(const ConvivaManager&) = delete;
    ConvivaManager& operator=(const ConvivaManager&) = delete;

    std::shared_ptr<platform::VideoQualityAnalytics> analytics;
    std::shared_ptr<platform::VideoQualityVideoAnalytics> videoAnalytics;
    // True from the reported start of an ad break until its end (or a new session).
    bool isAdsPlaying = false;

    // (Re)creates both service objects: with the production customer key in the production
    // flavour, else (or when the service refuses it) with the test key and the test gateway.
    void setup();
    // Cleans up the current objects, makes new ones, and hands them the player and the content.
    void startSession(std::shared_ptr<platform::AVPlayer> player, const ContentInfo& contentInfo);
    // Reports the start of an ad break once per break.
    void reportAdBreakStarted();
    // Reports the end of the current ad break, so that the next break is reported again.
    void reportAdBreakEnded();

    // The content information of a playback of `type` (the main player, the story viewer, the
    // short-video cell).
    static ContentInfo makeContentInfo(const ConvivaContent& content, const std::optional<DataLink>& link,
                                       NPlayerType type);
    // The content information of the main player, from the link's service-given tags.
    static ContentInfo makePlayerContentInfo(const std::optional<std::vector<ConvivaParams>>& parameters,
                                             const std::optional<std::string>& clusterName);
    // The content information of a radio or audio item.
    static ContentInfo makeAudioContentInfo(const RadioPlayerEntityModel& item);

    static std::string networkTechnologyDescription(const NetworkTechnology& technology);
    static NetworkTechnology currentNetworkTechnology();
    static NetworkTechnology cellularNetworkTechnology();

    // Back to the state at first use: no service objects, no ad break (tests).
    void reset();

private:
    ConvivaManager() = default;
};

} // namespace orvo
