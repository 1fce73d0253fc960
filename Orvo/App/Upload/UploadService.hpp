#pragma once

#include "App/Upload/UploadBar.hpp"
#include "App/Upload/UploadHost.hpp"
#include "Classes/UGC/UploadStatus/UploadStatusVideo.hpp"
#include "Classes/UGC/UploadStatus/UploadStatusVideoModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "kits/tus/Session.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Timer.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The background upload of short videos: one upload per "uploadServer" announcement, however many
// screens show it. The service owns the tus session, the uploads, the status poll (once a second
// until the video is published) and the upload bar that every registered host shows.
//
// Announcement ("uploadServer", user info "content": the local file as a platform::URL, "video_id":
// the video's id, an integer, or text which then polls with 0). The upload reports through
// "uploadProgress" and "uploadCheck" ("progress": integer percentage), "uploadResult" and
// "uploadFailure" ("message"), all on the default centre; the service reacts to those reports,
// whoever posts them.
class UploadService : public std::enable_shared_from_this<UploadService> {
public:
    static constexpr const char* kUploadServer = "uploadServer";
    static constexpr const char* kUploadProgress = "uploadProgress";
    static constexpr const char* kUploadCheck = "uploadCheck";
    static constexpr const char* kUploadResult = "uploadResult";
    static constexpr const char* kUploadFailure = "uploadFailure";
    // The upload store's file in Library/Caches.
    static constexpr const char* FILE_NAME = "test.MOV";

    // Created on first use, listening from then on. resetShared() drops it (tests).
    static UploadService& shared();
    static void resetShared();

    ~UploadService();

    // A host on screen: it is shown the bar at once and from then on; the status poll, if the
    // video is still being processed, runs while at least one host is registered.
    void addHost(const std::shared_ptr<UploadHost>& host);
    void removeHost(const UploadHost& host);

    // The bar's button.
    void tryAgain();
    void watchUploadedVideo(UploadHost& host);

    const UploadBar& bar() const { return bar_; }
    std::int64_t videoID() const { return videoID_; }
    const std::optional<UploadStatusVideo>& statusVideo() const { return statusVideo_; }
    bool isProgressUpload() const { return isProgressUpload_; }
    bool isPolling() const { return timer_ && timer_->isValid(); }
    bool isPlaying() const { return isPlaying_; }

private:
    UploadService() = default;
    void observe();

    // The announcement and the upload's callbacks.
    void handleNotificationCenter(const platform::Notification& notification);
    void startUpload(const std::filesystem::path& file, const kits::tus::Metadata& metadata);
    void progressBlock(std::int64_t written, std::int64_t total) const;
    void resultBlock(const std::string& url) const;
    void failureBlock(const std::optional<kits::tus::Error>& error) const;

    // What the reports do to the bar.
    void tusProgress(const platform::Notification& notification);
    void tusCheck(const platform::Notification& notification);
    void checkUploadConnection();
    void tusError(const platform::Notification& notification);
    void tusResult();
    void expandView();
    void toggleUploadBar(bool collapse);
    void setUploadBarState(UploadBarState state);
    void setText(std::string text);
    void setTwoPartText(const std::string& first, const std::string& second,
                        std::optional<platform::UIColor> secondColor = std::nullopt);
    void showBar();
    void afterDelay(double seconds, void (UploadService::*step)());
    // A connection check that lapses once the run it belongs to has ended or was replaced.
    void checkAfter(double seconds);
    // A new announcement starts from nothing: no status of an earlier video, no poll, no check.
    void resetRun();

    // The status poll.
    void startPolling();
    void stopPolling();
    void requestUploadStatus();
    void fetchUploadStatus(std::int64_t videoID);
    // A decoded status is kept; a failed request changes nothing and the next tick asks again.
    void uploadStatusAnswered(ApiOutcome<UploadStatusVideoModel> outcome);
    void fetchPlayVideo(std::int64_t videoID);
    bool hasHosts();

    std::vector<platform::ObserverToken> observers_;
    std::vector<std::weak_ptr<UploadHost>> hosts_;

    std::shared_ptr<kits::tus::UploadStore> uploadStore_;
    std::unique_ptr<kits::tus::Session> tusSession_;
    std::shared_ptr<kits::tus::Upload> upload_;                      // the latest announcement's
    std::vector<std::shared_ptr<kits::tus::Upload>> earlierUploads_; // still running

    UploadBar bar_;
    bool isProgressUpload_ = false;
    std::int64_t videoID_ = 0;
    std::optional<UploadStatusVideo> statusVideo_;
    bool isPlaying_ = false;
    bool pollWanted_ = false; // the video is being processed: poll while a host is on screen
    std::shared_ptr<platform::Timer> timer_;
    // Counts runs and their endings; a pending connection check runs only in its own generation.
    std::uint64_t checkGeneration_ = 0;
};

} // namespace orvo
