#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserInfo.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/media/KeyValueObservation.hpp"
#include "platform/media/MediaError.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

namespace media_detail {
class ItemEngine;
}

// What a player plays: one asset. The item loads once a player takes it (or at once when a player
// is made with an address): an HLS master playlist (the variant of the highest bandwidth within
// preferredPeakBitRate), a media playlist (on demand with #EXT-X-ENDLIST, or live: reloaded every
// target duration, its window sliding), or a single file whose duration the server declares in
// the "X-Media-Duration" header. Segments are fetched ahead of the playhead, one at a time; their
// bytes are counted and dropped (nothing is decoded).
//
// Notifications go to the default notification centre with the item itself (a const
// AVPlayerItem*) under objectKey in the user info, and the MediaError under errorKey where there
// is one.
class AVPlayerItem {
public:
    enum class Status { unknown, readyToPlay, failed };

    static constexpr const char* didPlayToEndTimeNotification = "AVPlayerItemDidPlayToEndTimeNotification";
    static constexpr const char* failedToPlayToEndTimeNotification =
        "AVPlayerItemFailedToPlayToEndTimeNotification";
    static constexpr const char* playbackStalledNotification = "AVPlayerItemPlaybackStalledNotification";
    static constexpr const char* newErrorLogEntryNotification = "AVPlayerItemNewErrorLogEntryNotification";
    static constexpr const char* objectKey = "object";
    static constexpr const char* errorKey = "AVPlayerItemFailedToPlayToEndTimeErrorKey";
    // The response header in which a server declares a single file's duration in seconds.
    static constexpr const char* durationHeader = "X-Media-Duration";

    explicit AVPlayerItem(URL url);
    explicit AVPlayerItem(AVAsset asset);
    ~AVPlayerItem();
    AVPlayerItem(const AVPlayerItem&) = delete;
    AVPlayerItem& operator=(const AVPlayerItem&) = delete;

    const URL& url() const { return asset_.url(); }
    const AVAsset& asset() const { return asset_; }

    Status status() const;
    // Why the item failed, once it has.
    std::optional<MediaError> error() const;
    [[nodiscard]] KeyValueObservation observeStatus(std::function<void(Status)> block, bool initial = false);

    // On demand: the sum of the segments (or the file's declared length); live: indefinite;
    // invalid until the item is ready.
    CMTime duration() const;
    CMTime currentTime() const;
    bool isLive() const;
    // The buffer covers the playhead onward (or everything up to the end).
    bool isPlaybackLikelyToKeepUp() const;
    bool isPlaybackBufferEmpty() const;
    // Where what has been fetched ahead of the playhead ends, in seconds of the item.
    double loadedTimeRangeEnd() const;
    // Where the item can be sought: [0, duration] on demand, the playlist's window when live
    // (reaching back to the playhead, which it always holds).
    std::pair<double, double> seekableTimeRange() const;

    // How far ahead of the playhead segments are fetched, in seconds; 0: three target durations.
    void setPreferredForwardBufferDuration(double seconds);
    double preferredForwardBufferDuration() const;
    // The highest variant bandwidth to choose, in bits per second; 0: no limit.
    void setPreferredPeakBitRate(double bitsPerSecond);

    // What has been fetched: bytes of segments (and of a single file) and the segment count.
    std::int64_t bytesFetched() const;
    int segmentsFetched() const;
    // The media playlist played (after the master's choice), once known.
    std::optional<URL> mediaPlaylistURL() const;

    // The item that posted `userInfo`'s notification, if any.
    static const AVPlayerItem* sender(const UserInfo& userInfo);
    // The error a notification carries, if any.
    static const MediaError* notificationError(const UserInfo& userInfo);

    // For the player.
    media_detail::ItemEngine& engine() const { return *engine_; }

private:
    AVAsset asset_;
    std::shared_ptr<media_detail::ItemEngine> engine_;
};

} // namespace platform
