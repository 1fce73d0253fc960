#pragma once

#include "platform/services/ServiceRecorder.hpp"

#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace platform {

class VideoQualityAnalytics;

// Stand-in for the outside video-quality service: it records every call of its analytics objects
// instead of monitoring playback. The service's objects are VideoQualityAnalytics (one per customer
// key) and the VideoQualityVideoAnalytics it makes (one per monitored playback).
//
// Recorded calls (method, name, parameters), in the order they were made:
//   "createWithCustomerKey"   ""          {"customerKey": text} and the settings given, if any
//   "createVideoAnalytics"    ""          {}
//   "cleanup"                 "analytics" or "videoAnalytics"   {}
//   "setPlayer"               ""          {"url": the player's address} (no "url" without one)
//   "reportPlaybackRequested" ""          the content information
//   "reportAdBreakStarted"    ""          the ad-break information, with "adPlayer" and "adType"
//   "reportAdBreakEnded"      ""          {}
//   "reportPlaybackEnded"     ""          {}
// A refused creation is recorded too; it gives no object.
class VideoQualityService : public ServiceRecorder {
public:
    static VideoQualityService& shared();

    // The analytics creator: an analytics object for the customer key, or none when the service
    // refuses the key.
    std::shared_ptr<VideoQualityAnalytics> createWithCustomerKey(const std::string& customerKey);
    std::shared_ptr<VideoQualityAnalytics> createWithCustomerKey(const std::string& customerKey,
                                                                 const ServiceParameters& settings);

    // Makes the service refuse a customer key from now on (tests).
    void refuseCustomerKey(std::string customerKey);

    // Back to a fresh service: every key accepted, empty log.
    void reset();

private:
    friend class VideoQualityAnalytics;
    friend class VideoQualityVideoAnalytics;
    VideoQualityService() = default;
    void recordCall(ServiceCall call) { record(std::move(call)); }

    mutable std::mutex stateMutex_;
    std::set<std::string> refusedKeys_;
};

} // namespace platform
