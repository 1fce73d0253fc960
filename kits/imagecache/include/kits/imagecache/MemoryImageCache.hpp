#pragma once

#include "platform/uikit/UIImage.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace kits::imagecache {

// Decoded pictures by address, bounded by the bytes of their pixels: adding past the limit drops
// the least recently used pictures first. A picture larger than the whole limit is not kept.
class MemoryImageCache {
public:
    explicit MemoryImageCache(std::size_t costLimit) : costLimit_(costLimit) {}

    // The picture, which becomes the most recently used; an empty pointer when it is not here. The
    // reference stays good until the cache next changes: copy it to keep the picture. Defined here
    // so that a hit costs the caller one map look-up and no call. Main thread only, as is the rest.
    const platform::UIImagePtr& image(const std::string& address) {
        const auto it = entries_.find(address);
        if (it == entries_.end())
            return none_;
        it->second.lastUse = ++uses_;
        return it->second.image;
    }
    void insert(const std::string& address, platform::UIImagePtr image);
    void remove(const std::string& address);
    void removeAll();

    std::size_t totalCost() const { return totalCost_; }
    std::size_t costLimit() const { return costLimit_; }
    void setCostLimit(std::size_t limit);
    std::size_t count() const { return entries_.size(); }

private:
    // An entry is kept as small as a map of pictures would keep it: its cost is worked out again
    // from the picture when it leaves (a picture's pixels do not change).
    struct Entry {
        platform::UIImagePtr image;
        std::uint64_t lastUse = 0; // the larger, the more recent
    };

    static std::size_t costOf(const platform::UIImage& image);
    void trim();

    std::size_t costLimit_;
    std::size_t totalCost_ = 0;
    std::uint64_t uses_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    const platform::UIImagePtr none_;
};

} // namespace kits::imagecache
