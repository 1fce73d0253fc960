/*
 * Provides one shared picture cache, created on first use, whose emptying is registered once
 * through resetWithMainLoop.
 */
#include "Classes/UI/Story/Loader/IGCache.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace orvo {

IGCache& IGCache::shared() {
    static IGCache cache;
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { cache.removeAll(); });
    return cache;
}

} // namespace orvo
