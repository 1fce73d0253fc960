// The status poll: once a second after the transfer, until the service reports the video published.
#include "App/Upload/UploadService.hpp"

#include "Classes/UGC/UploadStatus/UploadStatusVideoModel.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace orvo {

namespace {
constexpr double kPollSeconds = 1.0;
}

// One poll timer at most, and only while a host shows the bar; a host that comes back resumes it.
void UploadService::startPolling() {
    if (!hasHosts())
        return;
    stopPolling();
    std::weak_ptr<UploadService> weak = weak_from_this();
    timer_ = platform::RunLoop::main().scheduleTimer(kPollSeconds, true, [weak](platform::Timer&) {
        if (auto self = weak.lock())
            self->requestUploadStatus();
    });
}

void UploadService::stopPolling() {
    if (timer_)
        timer_->invalidate();
    timer_.reset();
}

void UploadService::requestUploadStatus() {
    if (statusVideo_ && statusVideo_->isPublished()) {
        fetchPlayVideo(videoID_);
        tusResult();
        return;
    }
    fetchUploadStatus(videoID_);
}

void UploadService::fetchUploadStatus(std::int64_t videoID) {
    NetworkManager<ApiConstant>().request(ApiConstant::UGCUploadStatus{videoID},
                                          deliver<UploadStatusVideoModel, AnswerReading::decoded>(
                                              weak_from_this(), &UploadService::uploadStatusAnswered));
}

void UploadService::uploadStatusAnswered(ApiOutcome<UploadStatusVideoModel> outcome) {
    if (const UploadStatusVideoModel* model = outcome.model()) {
        statusVideo_ = model->data;
    }
}

// Counts the view of the published video; its answer is not used here.
void UploadService::fetchPlayVideo(std::int64_t videoID) {
    NetworkManager<ApiConstant>().request(ApiConstant::UGCPlayVideo{videoID},
                                          [](const kits::http::Result&) {});
}

} // namespace orvo
