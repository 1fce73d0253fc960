#pragma once

namespace platform {

// The C library's heap as a program sets it at start-up, before it allocates much. Large blocks
// (up to 32 MB) come from the heap and freed memory stays with it up to 64 MB: by default a block
// above a threshold that moves with the blocks freed is mapped afresh, and the heap's free top is
// given back once it passes twice that threshold, so a large answer's blocks and growing lists
// were taken as fresh pages (page faults, the kernel clearing them) on every answer.
void keepLargeHeapBlocks();

} // namespace platform
