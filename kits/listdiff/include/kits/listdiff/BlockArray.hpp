#pragma once

#include <bit>
#include <cstddef>
#include <vector>

namespace kits::listdiff {

// An array kept in blocks of at most 32 KB, each allocated when the array first reaches it. A diff of a
// large list needs several arrays of its length; in blocks this small they come from the general
// heap, which keeps them for the next diff, where arrays of the whole length would be fresh pages
// from the system (and a page fault for every 4 KB) on every diff.
template <class T> class BlockArray {
public:
    static constexpr std::size_t blockBytes = std::size_t{32} << 10;
    // A power of two, so that finding an element is a shift and a mask.
    static constexpr std::size_t blockLength = std::bit_floor(blockBytes / sizeof(T));

    BlockArray() = default;
    // `count` elements of `value`.
    BlockArray(std::size_t count, const T& value) : size_(count) {
        for (std::size_t start = 0; start < count; start += blockLength)
            blocks_.emplace_back(blockLength, value);
    }

    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return blocks_[i / blockLength][i % blockLength]; }
    const T& operator[](std::size_t i) const { return blocks_[i / blockLength][i % blockLength]; }

    void push_back(const T& value) {
        if (size_ % blockLength == 0)
            blocks_.emplace_back(blockLength);
        (*this)[size_++] = value;
    }

private:
    std::vector<std::vector<T>> blocks_;
    std::size_t size_ = 0;
};

} // namespace kits::listdiff
