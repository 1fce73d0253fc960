#include "platform/media/AVAsset.hpp"

#include "platform/media/MediaConditions.hpp"

namespace platform {

CMTime AVAsset::duration() const {
    if (loaded_->duration) {
        return *loaded_->duration;
    }
    return MediaConditions::current().assetDuration(url_.absoluteString()).value_or(CMTime::indefiniteTime());
}

} // namespace platform
