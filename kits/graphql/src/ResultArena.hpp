#pragma once

#include "kits/graphql/detail/BumpBlocks.hpp"

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace kits::graphql {

// The memory the maps of one answer are stored in: handed out in growing blocks and given back all
// at once, when the reader and every map stored in it are gone. Each map's storage holds one
// reference, so a map that outlives its answer (held by the cache, a copy) keeps the blocks alive.
class ResultArena {
public:
    // A new arena, held once by the caller.
    static ResultArena* create() { return new ResultArena(); }
    ResultArena(const ResultArena&) = delete;
    ResultArena& operator=(const ResultArena&) = delete;

    // `size` bytes aligned for any map storage; the arena gains one reference.
    void* allocate(std::size_t size);

    void retain() { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() {
        if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete this;
        }
    }

private:
    ResultArena() = default;
    ~ResultArena() = default;

    std::atomic<std::size_t> references_{1};
    detail::BumpBlocks blocks_;
    std::size_t nextBlockSize_ = 4096;
};

} // namespace kits::graphql
