#pragma once

#include <memory>
#include <string>

namespace platform {

class VideoQualityVideoAnalytics;

// The video-quality service's analytics object for one customer key: it makes the objects that
// monitor single playbacks. Its calls are recorded by VideoQualityService.
class VideoQualityAnalytics {
public:
    explicit VideoQualityAnalytics(std::string customerKey) : customerKey_(std::move(customerKey)) {}

    std::shared_ptr<VideoQualityVideoAnalytics> createVideoAnalytics();
    // Ends the object's work; later calls are still recorded, so that tests see them.
    void cleanup();

    const std::string& customerKey() const { return customerKey_; }
    bool isCleanedUp() const { return cleanedUp_; }

private:
    std::string customerKey_;
    bool cleanedUp_ = false;
};

} // namespace platform
