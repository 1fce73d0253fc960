/*
 * Holds one process-wide table of asset durations by address, with one mutex around each read,
 * write and clearing. First use of the table also registers the reset that empties it.
 */
#include "platform/media/MediaConditions.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

MediaConditions& MediaConditions::current() {
    static MediaConditions conditions;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { conditions.reset(); });
    return conditions;
}

void MediaConditions::setAssetDuration(std::string address, CMTime duration) {
    std::lock_guard lock(mutex_);
    durations_[std::move(address)] = duration;
}

std::optional<CMTime> MediaConditions::assetDuration(std::string_view address) const {
    std::lock_guard lock(mutex_);
    auto found = durations_.find(address);
    if (found == durations_.end()) {
        // An unset address gives no value, which callers can tell from a duration of zero.
        return std::nullopt;
    }
    return found->second;
}

void MediaConditions::reset() {
    std::lock_guard lock(mutex_);
    durations_.clear();
}

} // namespace platform
