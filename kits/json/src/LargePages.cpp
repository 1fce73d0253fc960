/*
 * Asks Linux to back the inside of a block of 32 MiB or more with huge pages; the result is
 * ignored, as the call is only advice.
 */
#include "kits/json/detail/LargePages.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace kits::json::detail {

void preferLargePages(void* block, std::size_t bytes) {
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    constexpr std::size_t kLargeBlock = std::size_t{32} << 20;
    if (bytes < kLargeBlock) {
        return;
    }
    // Only the large pages that lie wholly inside the block.
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    // Start rounds up, end rounds down: 32 MiB starting 1 MiB past a boundary leaves 30 MiB.
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kLargePage - 1);
    if (first < last) {
        (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
}

} // namespace kits::json::detail
