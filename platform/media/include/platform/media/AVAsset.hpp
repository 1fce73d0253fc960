#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/media/CMTime.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// A media asset at an address. Copies share what is known of it: once an item of the asset has
// loaded, duration() is the loaded duration (indefinite for a live stream). Before that it is
// what the simulated device knows of the address (MediaConditions), else indefinite (as for a
// stream that has not loaded).
class AVAsset {
public:
    explicit AVAsset(URL url) : url_(std::move(url)), loaded_(std::make_shared<Loaded>()) {}

    const URL& url() const { return url_; }
    CMTime duration() const;
    // True once an item of this asset has loaded it.
    bool isLoaded() const { return loaded_->duration.has_value(); }

    // Loads the asset over the network (the playlist, or the file's answer) without playing it,
    // then calls `completion` on the main queue with its duration: indefinite for a live stream,
    // invalid when it could not load.
    void loadDurationAsynchronously(std::function<void(CMTime)> completion) const;

    // Called by the item that loaded the asset.
    void setLoadedDuration(CMTime duration) const { loaded_->duration = duration; }

private:
    struct Loaded {
        std::optional<CMTime> duration;
    };
    URL url_;
    std::shared_ptr<Loaded> loaded_;
};

} // namespace platform
