#pragma once

#include <cstddef>

namespace kits::json::detail {

// Asks the kernel to back a block of 32 MB or more with large pages, where it offers them to the
// processes that ask (a hint: nothing changes where it does not). glibc maps a block of that size
// afresh for each list, and faulting it in 4 kB pages at a time costs as much as reading a
// sizeable part of the items; smaller blocks come from the heap and are left alone.
void preferLargePages(void* block, std::size_t bytes);

} // namespace kits::json::detail
