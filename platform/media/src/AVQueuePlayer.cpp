/*
 * Plays items one after another: the base player holds the current one and waiting_ holds those
 * still to come. The constructor sets the end action to advance and gives the engine a hook that
 * calls advanceToNextItem(). Waiting items move to the player from the front.
 */
#include "platform/media/AVQueuePlayer.hpp"

#include "PlayerEngine.hpp"

#include <algorithm>

namespace platform {

AVQueuePlayer::AVQueuePlayer() {
    setActionAtItemEnd(ActionAtItemEnd::advance);
    engine().advance = [this] { advanceToNextItem(); };
}

AVQueuePlayer::AVQueuePlayer(std::vector<std::shared_ptr<AVPlayerItem>> items) : AVQueuePlayer() {
    for (auto& item : items) {
        insert(std::move(item));
    }
}

std::vector<std::shared_ptr<AVPlayerItem>> AVQueuePlayer::items() const {
    std::vector<std::shared_ptr<AVPlayerItem>> all;
    if (currentItem()) {
        all.push_back(currentItem());
    }
    all.insert(all.end(), waiting_.begin(), waiting_.end());
    return all;
}

void AVQueuePlayer::advanceToNextItem() {
    std::shared_ptr<AVPlayerItem> next;
    // With nothing waiting, next stays null and the player is left without an item.
    if (!waiting_.empty()) {
        next = std::move(waiting_.front());
        waiting_.pop_front();
    }
    replaceCurrentItem(std::move(next));
}

void AVQueuePlayer::insert(std::shared_ptr<AVPlayerItem> item, const std::shared_ptr<AVPlayerItem>& after) {
    if (!item) {
        return;
    }
    if (!currentItem()) {
        replaceCurrentItem(std::move(item));
        return;
    }
    auto at = std::find(waiting_.begin(), waiting_.end(), after);
    // With A playing and B, C waiting, inserting X after A gives X, B, C and after B gives B, X,
    // C. A null or unknown predecessor puts X at the end.
    waiting_.insert(
        after && at != waiting_.end() ? at + 1 : (after == currentItem() ? waiting_.begin() : waiting_.end()),
        std::move(item));
}

void AVQueuePlayer::remove(const std::shared_ptr<AVPlayerItem>& item) {
    if (item && item == currentItem()) {
        advanceToNextItem();
        return;
    }
    std::erase(waiting_, item);
}

void AVQueuePlayer::removeAllItems() {
    waiting_.clear();
    replaceCurrentItem(nullptr);
}

} // namespace platform
