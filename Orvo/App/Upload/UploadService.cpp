/*
 * Runs the transfer behind each announcement and turns its callbacks into notifications. A valid
 * announcement first clears the previous run, then gets its own session and upload. The callbacks
 * never touch the bar themselves: they post reports, and the observers registered by observe()
 * change it. Hosts are held weakly, and whether one is left decides if the poll timer may run.
 */
#include "App/Upload/UploadService.hpp"

#include "Core/Network/Environment.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/URL.hpp"

#include <algorithm>
#include <cstdio>

namespace orvo {

namespace {

std::shared_ptr<UploadService>& sharedInstance() {
    static std::shared_ptr<UploadService> instance;
    // Being static, this registers the reset once, on the first call, however often the instance
    // is recreated.
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { instance.reset(); });
    return instance;
}

// The announcement's "video_id" as the text the metadata carries.
std::string videoIdText(const platform::UserInfo& info) {
    // An integer 42 becomes "42"; otherwise the text form is taken, and an empty id goes out when
    // there is neither.
    if (auto number = info.integer("video_id"))
        return std::to_string(*number);
    return info.string("video_id").value_or("");
}

} // namespace

// The instance must be owned by the shared_ptr before observe() runs, because observe() takes
// weak_from_this(), which would be empty inside the constructor.
UploadService& UploadService::shared() {
    auto& instance = sharedInstance();
    if (!instance) {
        instance = std::shared_ptr<UploadService>(new UploadService());
        instance->observe();
    }
    return *instance;
}

void UploadService::resetShared() {
    sharedInstance().reset();
}

// The timer's block holds the service weakly and would do nothing from here on; invalidating ends
// the repetition itself.
UploadService::~UploadService() {
    if (timer_)
        timer_->invalidate();
}

// Each observer captures the service weakly, so the notification centre doesn't keep it alive
// after resetShared().
void UploadService::observe() {
    auto& center = platform::NotificationCenter::defaultCenter();
    std::weak_ptr<UploadService> weak = weak_from_this();
    auto on = [&](const char* name, void (UploadService::*handler)(const platform::Notification&)) {
        observers_.push_back(center.addObserver(name, [weak, handler](const platform::Notification& note) {
            if (auto self = weak.lock())
                ((*self).*handler)(note);
        }));
    };
    on(kUploadServer, &UploadService::handleNotificationCenter);
    on(kUploadProgress, &UploadService::tusProgress);
    on(kUploadCheck, &UploadService::tusCheck);
    on(kUploadFailure, &UploadService::tusError);
    // Registered apart from the others because tusResult() takes no notification and so doesn't
    // fit the handler signature.
    observers_.push_back(center.addObserver(kUploadResult, [weak](const platform::Notification&) {
        if (auto self = weak.lock())
            self->tusResult();
    }));
}

// Removing first keeps a host from being listed twice. If it was the only one, that also stops the
// timer, which is why the poll is checked again at the end. `host` must not be null.
void UploadService::addHost(const std::shared_ptr<UploadHost>& host) {
    removeHost(*host);
    hosts_.push_back(host);
    host->showUploadBar(bar_);
    if (pollWanted_ && !isPolling())
        startPolling();
}

// Entries whose host is already destroyed go as well. Only the timer stops when the list empties;
// `pollWanted_` stays set, so the next addHost() resumes the poll.
void UploadService::removeHost(const UploadHost& host) {
    std::erase_if(hosts_, [&](const std::weak_ptr<UploadHost>& entry) {
        auto live = entry.lock();
        return !live || live.get() == &host;
    });
    if (hosts_.empty())
        stopPolling();
}

// Prunes destroyed hosts before answering, so a screen that went away without removeHost() doesn't
// keep the poll going.
bool UploadService::hasHosts() {
    std::erase_if(hosts_, [](const std::weak_ptr<UploadHost>& entry) { return entry.expired(); });
    return !hosts_.empty();
}

void UploadService::handleNotificationCenter(const platform::Notification& notification) {
    const auto& info = notification.userInfo;
    const auto* content = info ? info->get<platform::URL>("content") : nullptr;
    // An incomplete announcement is dropped before resetRun(), leaving the current run and its bar
    // untouched.
    if (!content || !info->contains("video_id"))
        return;
    const std::filesystem::path file = content->path();
    // Only the file's name leaves the device, never the folders it sits in.
    const kits::tus::Metadata metadata{{"filename", file.filename().string()}, {"id", videoIdText(*info)}};
    resetRun();
    videoID_ = info->integer("video_id").value_or(0);
    if (!platform::URL::parse(uploadFilesEndpoint()) || !std::filesystem::is_regular_file(file)) {
        // Nothing can be sent: the bar says so rather than waiting for progress that never comes.
        platform::NotificationCenter::defaultCenter().post(
            kUploadFailure,
            platform::UserInfo{{"message", std::string("Something wrong, please try again later")}});
        return;
    }
    startUpload(file, metadata);
    // `isProgressUpload_` is set by the first progress report and cleared by a result or an error.
    // While an earlier transfer is still reporting, the bar is therefore left as it is. A
    // collapsed bar passes false for `collapse` and so opens.
    if (!isProgressUpload_ && !bar_.animating) {
        toggleUploadBar(bar_.expanded);
        if (bar_.action == UploadBarAction::watch)
            bar_.action = UploadBarAction::none;
        showBar();
    }
}

void UploadService::resetRun() {
    // Checks already queued carry the old number, say 3, and do nothing once this reads 4.
    ++checkGeneration_;
    statusVideo_.reset();
    pollWanted_ = false;
    isPlaying_ = false;
    stopPolling();
    // The bar no longer speaks of the last video.
    setUploadBarState(UploadBarState::uploading);
    // The WATCH button and its text belong to the previous video, so they go together.
    if (bar_.action == UploadBarAction::watch) {
        bar_.action = UploadBarAction::none;
        setText("");
    }
}

void UploadService::startUpload(const std::filesystem::path& file, const kits::tus::Metadata& metadata) {
    uploadStore_ = std::make_shared<kits::tus::UploadStore>(platform::Sandbox::caches() / FILE_NAME);
    tusSession_ = std::make_unique<kits::tus::Session>(uploadFilesEndpoint(), uploadStore_, true);
    // Pruning comes before the current upload is moved in, so the one being replaced is kept at
    // least until the next announcement, whatever its state.
    std::erase_if(earlierUploads_, [](const auto& upload) {
        return upload->state() == kits::tus::Upload::State::finished ||
               upload->state() == kits::tus::Upload::State::failed;
    });
    // Moving it here keeps a reference to an unfinished transfer when `upload_` is overwritten
    // below.
    if (upload_)
        earlierUploads_.push_back(std::move(upload_));
    upload_ = tusSession_->makeUpload(file, {}, metadata);
    // The service owns the upload and the upload owns these blocks, so a strong capture would keep
    // both alive for good.
    std::weak_ptr<UploadService> weak = weak_from_this();
    upload_->setResultBlock([weak](const std::string& url) {
        if (auto self = weak.lock())
            self->resultBlock(url);
    });
    upload_->setProgressBlock([weak](std::int64_t written, std::int64_t total) {
        if (auto self = weak.lock())
            self->progressBlock(written, total);
    });
    upload_->setFailureBlock([weak](const std::optional<kits::tus::Error>& error) {
        if (auto self = weak.lock())
            self->failureBlock(error);
    });
    // Started last, once all three callbacks are in place to receive its reports.
    upload_->resume();
}

void UploadService::progressBlock(std::int64_t written, std::int64_t total) const {
    // An empty file has nothing to count: it reports 0 rather than dividing by zero.
    const std::int64_t progress = total > 0 ? written * 100 / total : 0;
    std::printf("progress Upload: %lld\n", static_cast<long long>(progress));
    auto& center = platform::NotificationCenter::defaultCenter();
    // The first post updates the bar, the second queues a connection check.
    center.post(kUploadProgress, platform::UserInfo{{"progress", progress}});
    center.post(kUploadCheck, platform::UserInfo{{"progress", progress}});
}

// The address is only printed; the report carries no user info.
void UploadService::resultBlock(const std::string& url) const {
    std::printf("url: %s\n", url.c_str());
    platform::NotificationCenter::defaultCenter().post(kUploadResult);
}

// A message is filled in even without an error, because tusError() ignores a report that has none.
void UploadService::failureBlock(const std::optional<kits::tus::Error>& error) const {
    const std::string message =
        error ? error->localizedDescription : std::string("Something wrong, please try again later");
    std::printf("error: %s\n", error ? error->localizedDescription.c_str() : "nil");
    platform::NotificationCenter::defaultCenter().post(kUploadFailure,
                                                       platform::UserInfo{{"message", message}});
}

} // namespace orvo
