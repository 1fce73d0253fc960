#pragma once

#include "Core/Player/Radio/StreamPlayerDelegate.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/AVPlayerItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// A small player wrapper that tells its delegate when an item fails to reach its end, or stalls
// or logs an error. It listens to the player items of the whole app, as the system announces them.
class StreamPlayer {
public:
    StreamPlayer();
    StreamPlayer(const StreamPlayer&) = delete;
    StreamPlayer& operator=(const StreamPlayer&) = delete;

    const std::shared_ptr<platform::AVPlayer> player = std::make_shared<platform::AVPlayer>();
    std::shared_ptr<platform::AVPlayerItem> item;
    std::optional<std::string> url;
    platform::WeakRef<StreamPlayerDelegate> delegate;

    void itemFailedToPlayToEndTime(const platform::Notification& notification);
    void itemNewErrorLogEntry(const platform::Notification& notification);
    void itemPlaybackStalled(const platform::Notification& notification);

    // The log line of a notification: its error's description, else `fallback`.
    static std::string errorLine(const platform::Notification& notification, const char* fallback);

private:
    platform::ObserverToken failedToken_;
    platform::ObserverToken errorLogToken_;
    platform::ObserverToken stalledToken_;
};

} // namespace orvo
