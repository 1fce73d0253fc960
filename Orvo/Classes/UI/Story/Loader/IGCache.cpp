#include "Classes/UI/Story/Loader/IGCache.hpp"

namespace orvo {

IGCache& IGCache::shared() {
    static IGCache cache;
    return cache;
}

} // namespace orvo
