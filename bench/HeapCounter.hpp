#pragma once

// Counts the heap bytes a benchmark program holds: the program's operator new and delete go
// through here (include this header in one source of the program only). `HeapPeak` measures the
// most held at once between its start and `bytes()`, above what was held at its start.

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace heap_counter {

inline std::atomic<std::size_t> held{0};
inline std::atomic<std::size_t> peak{0};

inline void counted(void* block) {
    if (block == nullptr)
        return;
    const std::size_t size = malloc_usable_size(block);
    const std::size_t now = held.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

inline void released(void* block) {
    if (block != nullptr)
        held.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
}

inline void* allocate(std::size_t size, std::size_t alignment) {
    void* block = alignment > alignof(std::max_align_t)
                      ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                      : std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    counted(block);
    return block;
}

inline void release(void* block) {
    released(block);
    std::free(block);
}

class HeapPeak {
public:
    HeapPeak() : start_(held.load()) { peak.store(start_); }
    std::size_t bytes() const {
        const std::size_t most = peak.load();
        return most > start_ ? most - start_ : 0;
    }

private:
    std::size_t start_;
};

} // namespace heap_counter

void* operator new(std::size_t size) {
    return heap_counter::allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return heap_counter::allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept {
    heap_counter::release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    heap_counter::release(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    heap_counter::release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    heap_counter::release(block);
}
