/*
 * Holds the current now-playing info for the whole process behind a mutex, with a count of how
 * often it was set.
 */
#include "platform/media/MPNowPlayingInfoCenter.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

MPNowPlayingInfoCenter& MPNowPlayingInfoCenter::defaultCenter() {
    static MPNowPlayingInfoCenter center;
    // Initialising this static registers the reset once, however often the center is asked for.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { center.reset(); });
    return center;
}

void MPNowPlayingInfoCenter::setNowPlayingInfo(std::optional<MPNowPlayingInfo> info) {
    std::lock_guard lock(mutex_);
    info_ = std::move(info);
    // Counts calls, not differences: nullopt or unchanged info adds one too.
    ++updates_;
}

std::optional<MPNowPlayingInfo> MPNowPlayingInfoCenter::nowPlayingInfo() const {
    std::lock_guard lock(mutex_);
    return info_;
}

int MPNowPlayingInfoCenter::updateCount() const {
    std::lock_guard lock(mutex_);
    return updates_;
}

void MPNowPlayingInfoCenter::reset() {
    std::lock_guard lock(mutex_);
    info_.reset();
    updates_ = 0;
}

} // namespace platform
