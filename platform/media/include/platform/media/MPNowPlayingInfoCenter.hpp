#pragma once

#include "platform/uikit/UIImage.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// Artwork of the playing item: its size and a handler that gives the picture for a size.
struct MPMediaItemArtwork {
    CGSize boundsSize;
    std::function<UIImagePtr(CGSize)> requestHandler;
};

using MPNowPlayingValue = std::variant<std::string, double, std::int64_t, bool, MPMediaItemArtwork>;
using MPNowPlayingInfo = std::map<std::string, MPNowPlayingValue>;

// Keys of the now-playing information.
inline constexpr const char* MPMediaItemPropertyTitle = "title";
inline constexpr const char* MPMediaItemPropertyArtist = "artist";
inline constexpr const char* MPMediaItemPropertyArtwork = "artwork";
inline constexpr const char* MPMediaItemPropertyPlaybackDuration = "playbackDuration";
inline constexpr const char* MPNowPlayingInfoPropertyElapsedPlaybackTime =
    "MPNowPlayingInfoPropertyElapsedPlaybackTime";
inline constexpr const char* MPNowPlayingInfoPropertyPlaybackRate = "MPNowPlayingInfoPropertyPlaybackRate";
inline constexpr const char* MPNowPlayingInfoPropertyIsLiveStream = "MPNowPlayingInfoPropertyIsLiveStream";

// What the lock screen shows of the playing item. Headless: it keeps what the app set, for the
// simulator and tests to read back.
class MPNowPlayingInfoCenter {
public:
    static MPNowPlayingInfoCenter& defaultCenter();

    void setNowPlayingInfo(std::optional<MPNowPlayingInfo> info);
    std::optional<MPNowPlayingInfo> nowPlayingInfo() const;
    // How many times the information was replaced.
    int updateCount() const;

    void reset();

private:
    MPNowPlayingInfoCenter() = default;
    mutable std::mutex mutex_;
    std::optional<MPNowPlayingInfo> info_;
    int updates_ = 0;
};

} // namespace platform
