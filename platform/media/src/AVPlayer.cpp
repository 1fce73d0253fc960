#include "platform/media/AVPlayer.hpp"

#include "platform/foundation/NotificationCenter.hpp"

namespace platform {

const AVPlayerItem* AVPlayerItem::sender(const UserInfo& userInfo) {
    const auto* item = userInfo.get<const AVPlayerItem*>(objectKey);
    return item != nullptr ? *item : nullptr;
}

void AVPlayer::simulatePlayToEnd() {
    rate_ = 0;
    if (!item_) {
        return;
    }
    UserInfo info;
    info.set(AVPlayerItem::objectKey, static_cast<const AVPlayerItem*>(item_.get()));
    NotificationCenter::defaultCenter().post(AVPlayerItem::didPlayToEndTimeNotification, std::move(info));
}

} // namespace platform
