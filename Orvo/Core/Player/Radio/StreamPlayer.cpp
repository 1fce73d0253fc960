/*
 * Listens for three kinds of player item notification, prints a line for each and passes it to the
 * delegate as a failure or a stall. The constructor registers the handlers, which share errorLine
 * for the printed text. The delegate is fetched anew for each notification, and the call is
 * skipped when there is none.
 */
#include "Core/Player/Radio/StreamPlayer.hpp"

#include <cstdio>

namespace orvo {

// The handlers capture this, so the registrations must not outlive the object; their tokens are
// kept as members for that reason.
StreamPlayer::StreamPlayer() {
    auto& center = platform::NotificationCenter::defaultCenter();
    failedToken_ =
        center.addObserver(platform::AVPlayerItem::failedToPlayToEndTimeNotification,
                           [this](const platform::Notification& n) { itemFailedToPlayToEndTime(n); });
    errorLogToken_ = center.addObserver(platform::AVPlayerItem::newErrorLogEntryNotification,
                                        [this](const platform::Notification& n) { itemNewErrorLogEntry(n); });
    stalledToken_ = center.addObserver(platform::AVPlayerItem::playbackStalledNotification,
                                       [this](const platform::Notification& n) { itemPlaybackStalled(n); });
}

// Falls back both when the notification has no user info and when that info holds no error. The
// text is returned as a copy, so it doesn't depend on the notification's lifetime.
std::string StreamPlayer::errorLine(const platform::Notification& notification, const char* fallback) {
    if (notification.userInfo) {
        if (const auto* error = platform::AVPlayerItem::notificationError(*notification.userInfo)) {
            return error->localizedDescription;
        }
    }
    return fallback;
}

// The only one of the three notices that reaches the delegate as a failure.
void StreamPlayer::itemFailedToPlayToEndTime(const platform::Notification& notification) {
    std::printf("%s\n",
                errorLine(notification, "No error description for itemFailedToPlayToEndTime").c_str());
    if (auto* target = delegate.get()) {
        target->streamPlayerDidFail();
    }
}

// A new error log entry is passed on as a stall, so the delegate can't tell it from a real one;
// only the printed fallback differs.
void StreamPlayer::itemNewErrorLogEntry(const platform::Notification& notification) {
    std::printf("%s\n", errorLine(notification, "No error description for itemNewErrorLogEntry").c_str());
    if (auto* target = delegate.get()) {
        target->streamPlayerDidStall();
    }
}

void StreamPlayer::itemPlaybackStalled(const platform::Notification& notification) {
    std::printf("%s\n", errorLine(notification, "No error description for itemPlaybackStalled").c_str());
    if (auto* target = delegate.get()) {
        target->streamPlayerDidStall();
    }
}

} // namespace orvo
