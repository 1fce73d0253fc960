#pragma once

#include "platform/media/CMTime.hpp"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the simulated device's media stack finds at an address. Tests and the simulator shell say
// which addresses load and how long they are; every other address does not load.
class MediaConditions {
public:
    static MediaConditions& current();

    // The asset at `address` (compared byte for byte) loads with this duration.
    void setAssetDuration(std::string address, CMTime duration);
    // The duration an asset at `address` loads with; none when nothing loads there.
    std::optional<CMTime> assetDuration(std::string_view address) const;

    void reset();

private:
    MediaConditions() = default;
    mutable std::mutex mutex_;
    std::map<std::string, CMTime, std::less<>> durations_;
};

} // namespace platform
