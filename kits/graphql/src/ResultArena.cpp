#include "ResultArena.hpp"

#include <algorithm>

namespace kits::graphql {

namespace {
// Blocks double up to this size: larger ones would come from the system afresh for every answer.
constexpr std::size_t kLargestBlock = std::size_t{1} << 20;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
} // namespace

void* ResultArena::allocate(std::size_t size) {
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (size > left_) {
        addBlock(size);
    }
    std::byte* place = next_;
    next_ += size;
    left_ -= size;
    retain();
    return place;
}

void ResultArena::addBlock(std::size_t atLeast) {
    const std::size_t size = std::max(nextBlockSize_, atLeast);
    nextBlockSize_ = std::min(nextBlockSize_ * 2, kLargestBlock);
    // for_overwrite: every byte handed out is constructed by its user.
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    next_ = blocks_.back().get();
    left_ = size;
}

} // namespace kits::graphql
