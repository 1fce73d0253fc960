#pragma once

#include "platform/foundation/Timer.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/media/HLSPlaylist.hpp"
#include "platform/media/HLSTimeline.hpp"

#include "kits/http/BodyLimit.hpp"
#include "kits/http/Provider.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace platform::media_detail {

// The loading and buffering of one item, and its timebase (where the playhead is, moving at the
// rate the player gives it). The player tells it the timebase and is told of every change.
class ItemEngine : public std::enable_shared_from_this<ItemEngine> {
public:
    using Status = AVPlayerItem::Status;

    static constexpr int kMaxSegmentAttempts = 6;
    static constexpr int kMaxReloadFailures = 5;
    static constexpr double kRetrySeconds = 1.0;
    static constexpr int kLiveStartSegmentsFromEnd = 3;

    ItemEngine(const AVPlayerItem* owner, AVAsset asset);
    ~ItemEngine();

    // Begins loading; later calls do nothing.
    void start();
    // Stops every request and timer; the item stays as it is.
    void shutdown();

    Status status() const { return status_.get(); }
    ObservedValue<Status>& statusValue() { return status_; }
    const std::optional<MediaError>& error() const { return error_; }
    bool isReady() const { return status() == Status::readyToPlay; }
    bool isLive() const { return live_; }
    // On demand: the length; live: infinity; not ready: 0.
    double duration() const;

    double currentTime() const;
    double bufferedEnd() const { return bufferedEnd_; }
    bool isSeeking() const { return seeking_; }
    bool isFullyBuffered() const;
    bool likelyToKeepUp() const;
    std::pair<double, double> seekableRange() const;

    // Anchors the playhead at `itemTime` now, moving at `rate` (0 while paused or stalled).
    void setTimebase(double itemTime, double rate);
    double rate() const { return rate_; }

    // Moves the playhead (clamped to the seekable range) and fetches from there; `completion`
    // gets true once the segment there has arrived, false when another seek came first.
    void seek(double target, std::function<void(bool)> completion);

    std::function<void()> onChange; // the player re-evaluates

    double preferredForwardBufferDuration = 0;
    double preferredPeakBitRate = 0;
    std::int64_t bytesFetched() const { return bytes_; }
    int segmentsFetched() const { return segmentsFetched_; }
    const std::optional<URL>& mediaPlaylistURL() const { return mediaURL_; }

private:
    using Handler = void (ItemEngine::*)(const URL&, const kits::http::Result&,
                                         const kits::http::BodyReceipt&);

    void request(const URL& url, kits::http::BodyLimit limit, Handler handler,
                 kits::http::RequestHandle& slot);
    void onFirstAnswer(const URL& url, const kits::http::Result& result,
                       const kits::http::BodyReceipt& receipt);
    void onVariantAnswer(const URL& url, const kits::http::Result& result,
                         const kits::http::BodyReceipt& receipt);
    void onReloadAnswer(const URL& url, const kits::http::Result& result,
                        const kits::http::BodyReceipt& receipt);
    void onSegmentAnswer(const URL& url, const kits::http::Result& result,
                         const kits::http::BodyReceipt& receipt);

    void loadLocalFile();
    void installSingleFile(double duration);
    void installMediaPlaylist(const URL& url, const HLSMediaPlaylist& playlist);
    bool mergeSegments(const URL& base, const HLSMediaPlaylist& playlist);
    void scheduleReload();
    void reloadFailed(MediaError error);

    void fetchNext();
    void scheduleWake(double itemTime);
    void finishSeek(bool finished);

    double forwardBuffer() const;

    void fail(MediaError error);
    void postError(const char* name, const MediaError& error);
    void changed();

    const AVPlayerItem* owner_;
    AVAsset asset_;
    bool started_ = false;
    bool stopped_ = false;
    std::optional<kits::http::Provider> provider_;
    kits::http::RequestHandle playlistRequest_;
    kits::http::RequestHandle segmentRequest_;
    std::shared_ptr<Timer> reloadTimer_;
    std::shared_ptr<Timer> retryTimer_;
    std::shared_ptr<Timer> wakeTimer_;

    ObservedValue<Status> status_{Status::unknown};
    std::optional<MediaError> error_;
    std::optional<URL> mediaURL_;
    bool single_ = false;
    bool live_ = false;
    double duration_ = 0;
    double targetDuration_ = 1;
    HLSTimeline timeline_;
    int reloadFailures_ = 0;
    int segmentFailures_ = 0;

    double anchorTime_ = 0;
    double anchorClock_ = 0;
    double rate_ = 0;
    double bufferedEnd_ = 0;
    std::int64_t nextFetchPosition_ = 0; // on the timeline
    // The segment on its way. A request's handle may already read as done while its answer still
    // waits in the run loop's queue: this, not the handle, keeps a second request for it out.
    std::optional<std::int64_t> segmentInFlight_; // its position

    bool seeking_ = false;
    std::function<void(bool)> seekCompletion_;
    std::optional<std::pair<double, std::function<void(bool)>>> pendingSeek_;

    std::int64_t bytes_ = 0;
    int segmentsFetched_ = 0;
};

} // namespace platform::media_detail
