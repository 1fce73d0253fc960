#include "ResultArena.hpp"

#include <algorithm>

namespace kits::graphql {

namespace {
// Blocks double up to this size: larger ones would come from the system afresh for every answer.
constexpr std::size_t kLargestBlock = std::size_t{1} << 20;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
} // namespace

void* ResultArena::allocate(std::size_t size) {
    void* place = blocks_.tryTake(size, kAlignment);
    if (place == nullptr) {
        blocks_.addBlock(std::max(nextBlockSize_, size + kAlignment));
        nextBlockSize_ = std::min(nextBlockSize_ * 2, kLargestBlock);
        place = blocks_.tryTake(size, kAlignment);
    }
    retain();
    return place;
}

} // namespace kits::graphql
