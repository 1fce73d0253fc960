#include "platform/media/AVAsset.hpp"

#include "ItemEngine.hpp"

#include "platform/media/AVPlayerItem.hpp"
#include "platform/media/MediaConditions.hpp"

namespace platform {

CMTime AVAsset::duration() const {
    if (loaded_->duration) {
        return *loaded_->duration;
    }
    return MediaConditions::current().assetDuration(url_.absoluteString()).value_or(CMTime::indefiniteTime());
}

void AVAsset::loadDurationAsynchronously(std::function<void(CMTime)> completion) const {
    // An item of the asset that no player plays: it loads the playlist and stops there.
    auto item = std::make_shared<AVPlayerItem>(*this);
    auto observation = std::make_shared<KeyValueObservation>();
    *observation = item->observeStatus([item, observation, completion](AVPlayerItem::Status status) {
        if (status == AVPlayerItem::Status::unknown) {
            return;
        }
        const CMTime duration =
            status == AVPlayerItem::Status::readyToPlay ? item->duration() : CMTime::invalid();
        item->engine().shutdown();
        auto keep = observation; // the block ends its own observation
        keep->invalidate();
        if (completion) {
            completion(duration);
        }
    });
    item->engine().start();
}

} // namespace platform
