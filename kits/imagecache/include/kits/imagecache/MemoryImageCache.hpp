#pragma once

#include "platform/uikit/UIImage.hpp"

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace kits::imagecache {

// Decoded pictures by address, bounded by the bytes of their pixels: adding past the limit drops
// the least recently used pictures first. A picture larger than the whole limit is not kept.
class MemoryImageCache {
public:
    explicit MemoryImageCache(std::size_t costLimit) : costLimit_(costLimit) {}

    // The picture, which becomes the most recently used; nullptr when it is not here.
    platform::UIImagePtr image(const std::string& address);
    void insert(const std::string& address, platform::UIImagePtr image);
    void remove(const std::string& address);
    void removeAll();

    std::size_t totalCost() const { return totalCost_; }
    std::size_t costLimit() const { return costLimit_; }
    void setCostLimit(std::size_t limit);
    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::string address;
        platform::UIImagePtr image;
        std::size_t cost = 0;
    };
    using Order = std::list<Entry>; // most recently used first

    static std::size_t costOf(const platform::UIImage& image);
    void trim();

    std::size_t costLimit_;
    std::size_t totalCost_ = 0;
    Order order_;
    std::unordered_map<std::string, Order::iterator> entries_;
};

} // namespace kits::imagecache
