#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kits::graphql::detail {

// Memory handed out from the end of the newest of a list of blocks and given back only all at
// once, with the blocks. The owner decides how large each new block is.
class BumpBlocks {
public:
    // `size` bytes at `alignment` (a power of two) from the newest block; null when they don't fit.
    void* tryTake(std::size_t size, std::size_t alignment) {
        const auto address = reinterpret_cast<std::uintptr_t>(next_);
        const auto padding = static_cast<std::size_t>(-address & (alignment - 1));
        if (next_ == nullptr || padding + size > left_) {
            return nullptr;
        }
        std::byte* place = next_ + padding;
        next_ = place + size;
        left_ -= padding + size;
        return place;
    }

    // A new newest block of `size` bytes, not cleared: each user constructs what it takes.
    void addBlock(std::size_t size) {
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        next_ = blocks_.back().get();
        left_ = size;
    }

    // Gives every block back.
    void clear() {
        blocks_.clear();
        next_ = nullptr;
        left_ = 0;
    }

private:
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};

} // namespace kits::graphql::detail
