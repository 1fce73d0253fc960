#include "platform/foundation/HeapSettings.hpp"

#include <malloc.h>

namespace platform {

namespace {
constexpr int kMappedFrom = 32 * 1024 * 1024;
constexpr int kKeptFreeTop = 64 * 1024 * 1024;
} // namespace

void keepLargeHeapBlocks() {
    // Setting either one fixes both: the C library stops moving them with the blocks freed.
    ::mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    ::mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);
}

} // namespace platform
