#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserInfo.hpp"

namespace platform {

// What a player plays: one media address. Its end is announced on the default notification centre
// under didPlayToEndTimeNotification, with the item itself (a const AVPlayerItem*) under
// objectKey in the user info, so an observer can tell its own item's end from any other's.
class AVPlayerItem {
public:
    static constexpr const char* didPlayToEndTimeNotification = "AVPlayerItemDidPlayToEndTimeNotification";
    static constexpr const char* objectKey = "object";

    explicit AVPlayerItem(URL url) : url_(std::move(url)) {}

    const URL& url() const { return url_; }

    // The item that posted `userInfo`'s notification, if any.
    static const AVPlayerItem* sender(const UserInfo& userInfo);

private:
    URL url_;
};

} // namespace platform
