#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVO_HEAP_BYTES_FROM_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVO_HEAP_BYTES_FROM_ASAN 1
#endif

#ifdef ORVO_HEAP_BYTES_FROM_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace support {

// Bytes the process's heap holds now, for tests that bound how much memory a download may take.
inline std::size_t heapBytesInUse() {
#ifdef ORVO_HEAP_BYTES_FROM_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace support
