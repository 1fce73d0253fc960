#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/media/HLSPlaylist.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// A media asset at an address. Copies share what is known of it: once an item of the asset has
// loaded, duration() is the loaded duration (indefinite for a live stream). Before that it is
// what the simulated device knows of the address (MediaConditions), else indefinite (as for a
// stream that has not loaded). An on-demand playlist an item loaded is kept too, so a later item
// of the same asset (the one that plays, after the duration's load) starts without fetching it
// again; a live playlist changes and is always fetched.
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

    // An on-demand media playlist an item of the asset loaded: its address (the chosen variant's
    // when the asset's address is a master playlist) and its contents, for the variant choice made
    // under `peakBitRate`.
    struct LoadedPlaylist {
        URL url;
        HLSMediaPlaylist playlist;
        double peakBitRate = 0;
    };
    void setLoadedPlaylist(LoadedPlaylist playlist) const { loaded_->playlist = std::move(playlist); }
    // The kept playlist when it was chosen under the same peak bit rate, else none.
    const LoadedPlaylist* loadedPlaylist(double peakBitRate) const {
        return loaded_->playlist && loaded_->playlist->peakBitRate == peakBitRate ? &*loaded_->playlist
                                                                                  : nullptr;
    }

private:
    struct Loaded {
        std::optional<CMTime> duration;
        std::optional<LoadedPlaylist> playlist;
    };
    URL url_;
    std::shared_ptr<Loaded> loaded_;
};

} // namespace platform
