/*
 * Presents one asset as a playable item by asking its ItemEngine for status, times, buffer and
 * fetch counts. The engine is built with a plain pointer back to the item, so the destructor has
 * to detach it. The item itself adds the conversion to CMTime and the rule for an empty buffer.
 */
#include "platform/media/AVPlayerItem.hpp"

#include "ItemEngine.hpp"

namespace platform {

AVPlayerItem::AVPlayerItem(URL url) : AVPlayerItem(AVAsset(std::move(url))) {}

// The engine is built from asset_, so asset_ has to stay declared before engine_ in the class:
// members are initialized in that order.
AVPlayerItem::AVPlayerItem(AVAsset asset)
    : asset_(std::move(asset)), engine_(std::make_shared<media_detail::ItemEngine>(this, asset_)) {}

AVPlayerItem::~AVPlayerItem() {
    // The engine is shared and can outlive the item. The callback is cleared before shutdown() so
    // that a change made while stopping cannot reach an item that is being destroyed.
    engine_->onChange = nullptr;
    engine_->shutdown();
}

AVPlayerItem::Status AVPlayerItem::status() const {
    return engine_->status();
}

std::optional<MediaError> AVPlayerItem::error() const {
    return engine_->error();
}

KeyValueObservation AVPlayerItem::observeStatus(std::function<void(Status)> block, bool initial) {
    return engine_->statusValue().observe(std::move(block), initial);
}

CMTime AVPlayerItem::duration() const {
    // Until the item is ready the duration is invalid, which callers can tell apart from the
    // indefinite duration of a live stream.
    if (!engine_->isReady()) {
        return CMTime::invalid();
    }
    return engine_->isLive() ? CMTime::indefiniteTime() : CMTime::makeWithSeconds(engine_->duration());
}

CMTime AVPlayerItem::currentTime() const {
    return CMTime::makeWithSeconds(engine_->currentTime());
}

bool AVPlayerItem::isLive() const {
    return engine_->isLive();
}

bool AVPlayerItem::isPlaybackLikelyToKeepUp() const {
    return engine_->likelyToKeepUp();
}

bool AVPlayerItem::isPlaybackBufferEmpty() const {
    // A fully buffered item does not count as empty, even with the playhead at its end: at 30 of
    // 30 loaded seconds the comparison alone would say it is.
    return !engine_->isFullyBuffered() && engine_->bufferedEnd() <= engine_->currentTime();
}

double AVPlayerItem::loadedTimeRangeEnd() const {
    return engine_->bufferedEnd();
}

std::pair<double, double> AVPlayerItem::seekableTimeRange() const {
    return engine_->seekableRange();
}

void AVPlayerItem::setPreferredForwardBufferDuration(double seconds) {
    engine_->preferredForwardBufferDuration = seconds;
}

double AVPlayerItem::preferredForwardBufferDuration() const {
    return engine_->preferredForwardBufferDuration;
}

void AVPlayerItem::setPreferredPeakBitRate(double bitsPerSecond) {
    engine_->preferredPeakBitRate = bitsPerSecond;
}

std::int64_t AVPlayerItem::bytesFetched() const {
    return engine_->bytesFetched();
}

int AVPlayerItem::segmentsFetched() const {
    return engine_->segmentsFetched();
}

std::optional<URL> AVPlayerItem::mediaPlaylistURL() const {
    return engine_->mediaPlaylistURL();
}

const AVPlayerItem* AVPlayerItem::sender(const UserInfo& userInfo) {
    // The user info stores a pointer as its value, so the lookup gives a pointer to that pointer,
    // or null when the key is missing. The result does not own the item.
    const auto* item = userInfo.get<const AVPlayerItem*>(objectKey);
    return item != nullptr ? *item : nullptr;
}

const MediaError* AVPlayerItem::notificationError(const UserInfo& userInfo) {
    return userInfo.get<MediaError>(errorKey);
}

} // namespace platform
