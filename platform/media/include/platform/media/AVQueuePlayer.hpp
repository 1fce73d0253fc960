#pragma once

#include "platform/media/AVPlayer.hpp"

#include <deque>
#include <memory>
#include <vector>

namespace platform {

// A player of a queue of items: at the end of one it moves on to the next.
class AVQueuePlayer : public AVPlayer {
public:
    AVQueuePlayer();
    explicit AVQueuePlayer(std::vector<std::shared_ptr<AVPlayerItem>> items);

    // The current item first, then the ones waiting.
    std::vector<std::shared_ptr<AVPlayerItem>> items() const;
    void advanceToNextItem();
    // After `after` (none: at the end).
    void insert(std::shared_ptr<AVPlayerItem> item, const std::shared_ptr<AVPlayerItem>& after = nullptr);
    void remove(const std::shared_ptr<AVPlayerItem>& item);
    void removeAllItems();

private:
    std::deque<std::shared_ptr<AVPlayerItem>> waiting_;
};

} // namespace platform
