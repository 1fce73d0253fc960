/*
 * Hands out analytics objects for customer keys and keeps a log of the calls made on them. The
 * objects created here report back to the shared service, so one log shows the calls in the order
 * they were made. Keys can be marked as refused, which makes creation answer nullptr until reset()
 * empties both the refused set and the log.
 */
#include "platform/services/VideoQualityService.hpp"

#include "platform/foundation/SharedReset.hpp"
#include "platform/services/VideoQualityAnalytics.hpp"
#include "platform/services/VideoQualityVideoAnalytics.hpp"

namespace platform {

VideoQualityService& VideoQualityService::shared() {
    static VideoQualityService instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

std::shared_ptr<VideoQualityAnalytics>
VideoQualityService::createWithCustomerKey(const std::string& customerKey) {
    return createWithCustomerKey(customerKey, {});
}

std::shared_ptr<VideoQualityAnalytics>
VideoQualityService::createWithCustomerKey(const std::string& customerKey,
                                           const ServiceParameters& settings) {
    ServiceParameters parameters = settings;
    // Overwrites a "customerKey" entry the caller may have put in the settings, so the log shows
    // the key really used.
    parameters.insert_or_assign("customerKey", customerKey);
    record({"createWithCustomerKey", "", std::move(parameters)});
    std::lock_guard lock(stateMutex_);
    // The call was recorded above, so a refused key leaves a log entry too; callers must check for
    // nullptr.
    if (refusedKeys_.count(customerKey) > 0) {
        return nullptr;
    }
    return std::make_shared<VideoQualityAnalytics>(customerKey);
}

void VideoQualityService::refuseCustomerKey(std::string customerKey) {
    std::lock_guard lock(stateMutex_);
    refusedKeys_.insert(std::move(customerKey));
}

void VideoQualityService::reset() {
    {
        // The inner scope releases stateMutex_ before the log is cleared, so the two steps are not
        // one atomic reset.
        std::lock_guard lock(stateMutex_);
        refusedKeys_.clear();
    }
    clearCalls();
}

std::shared_ptr<VideoQualityVideoAnalytics> VideoQualityAnalytics::createVideoAnalytics() {
    VideoQualityService::shared().recordCall({"createVideoAnalytics", "", {}});
    return std::make_shared<VideoQualityVideoAnalytics>();
}

void VideoQualityAnalytics::cleanup() {
    cleanedUp_ = true;
    VideoQualityService::shared().recordCall({"cleanup", "analytics", {}});
}

} // namespace platform
