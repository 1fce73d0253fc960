#include "kits/imagecache/MemoryImageCache.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace kits::imagecache {

std::size_t MemoryImageCache::costOf(const platform::UIImage& image) {
    // A picture without pixels (a stand-in) still takes a little room.
    return std::max<std::size_t>(image.cost(), 1);
}

void MemoryImageCache::insert(const std::string& address, platform::UIImagePtr image) {
    remove(address);
    if (!image)
        return;
    const std::size_t cost = costOf(*image);
    if (cost > costLimit_)
        return;
    entries_.insert_or_assign(address, Entry{std::move(image), ++uses_});
    totalCost_ += cost;
    trim();
}

void MemoryImageCache::remove(const std::string& address) {
    auto it = entries_.find(address);
    if (it == entries_.end())
        return;
    totalCost_ -= costOf(*it->second.image);
    entries_.erase(it);
}

void MemoryImageCache::removeAll() {
    entries_.clear();
    totalCost_ = 0;
}

void MemoryImageCache::setCostLimit(std::size_t limit) {
    costLimit_ = limit;
    trim();
}

// Drops the least recently used pictures until the rest fit: the entries are ordered by their
// last use only here, when something has to go.
void MemoryImageCache::trim() {
    if (totalCost_ <= costLimit_)
        return;
    std::vector<std::pair<std::uint64_t, decltype(entries_)::iterator>> byUse;
    byUse.reserve(entries_.size());
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        byUse.emplace_back(it->second.lastUse, it);
    std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [use, it] : byUse) {
        if (totalCost_ <= costLimit_)
            break;
        totalCost_ -= costOf(*it->second.image);
        entries_.erase(it);
    }
}

} // namespace kits::imagecache
