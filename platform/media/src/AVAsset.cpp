#include "platform/media/AVAsset.hpp"

#include "ItemEngine.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/media/MediaConditions.hpp"

#include <cstdint>
#include <memory>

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
    // The observation holds the item until the load ends. A reset of the loop drops the load's
    // I/O, so it ends the observation too (the item goes with it) and the load never answers.
    const std::weak_ptr<KeyValueObservation> pending = observation;
    auto resetHandler = std::make_shared<std::uint64_t>(0);
    *resetHandler = RunLoop::main().addResetHandler([pending, resetHandler] {
        RunLoop::main().removeResetHandler(*resetHandler);
        if (auto load = pending.lock()) {
            load->invalidate();
        }
    });
    *observation =
        item->observeStatus([item, observation, completion, resetHandler](AVPlayerItem::Status status) {
            if (status == AVPlayerItem::Status::unknown) {
                return;
            }
            RunLoop::main().removeResetHandler(*resetHandler);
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
