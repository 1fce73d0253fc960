#include "platform/media/AVAsset.hpp"

#include "platform/media/MediaConditions.hpp"

namespace platform {

CMTime AVAsset::duration() const {
    return MediaConditions::current().assetDuration(url_.absoluteString()).value_or(CMTime::indefiniteTime());
}

} // namespace platform
