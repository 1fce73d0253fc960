#pragma once

#include "kits/imagecache/MemoryImageCache.hpp"

#include <cstddef>

namespace orvo {

// The story viewer's memory cache of decoded pictures, keyed by encoded address. Each entry
// carries the bytes of its pixels as its cost, so the 100 MiB limit holds.
class IGCache : public kits::imagecache::MemoryImageCache {
public:
    static constexpr std::size_t kTotalCostLimit = 100u * 1024u * 1024u;

    static IGCache& shared();

    IGCache() : MemoryImageCache(kTotalCostLimit) {}
};

} // namespace orvo
