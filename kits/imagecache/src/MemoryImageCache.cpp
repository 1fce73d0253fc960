#include "kits/imagecache/MemoryImageCache.hpp"

#include <algorithm>

namespace kits::imagecache {

std::size_t MemoryImageCache::costOf(const platform::UIImage& image) {
    // A picture without pixels (a stand-in) still takes a little room.
    return std::max<std::size_t>(image.cost(), 1);
}

platform::UIImagePtr MemoryImageCache::image(const std::string& address) {
    auto it = entries_.find(address);
    if (it == entries_.end())
        return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return it->second->image;
}

void MemoryImageCache::insert(const std::string& address, platform::UIImagePtr image) {
    remove(address);
    if (!image)
        return;
    const std::size_t cost = costOf(*image);
    if (cost > costLimit_)
        return;
    order_.push_front({address, std::move(image), cost});
    entries_[address] = order_.begin();
    totalCost_ += cost;
    trim();
}

void MemoryImageCache::remove(const std::string& address) {
    auto it = entries_.find(address);
    if (it == entries_.end())
        return;
    totalCost_ -= it->second->cost;
    order_.erase(it->second);
    entries_.erase(it);
}

void MemoryImageCache::removeAll() {
    order_.clear();
    entries_.clear();
    totalCost_ = 0;
}

void MemoryImageCache::setCostLimit(std::size_t limit) {
    costLimit_ = limit;
    trim();
}

void MemoryImageCache::trim() {
    while (totalCost_ > costLimit_ && !order_.empty()) {
        const Entry& last = order_.back();
        totalCost_ -= last.cost;
        entries_.erase(last.address);
        order_.pop_back();
    }
}

} // namespace kits::imagecache
