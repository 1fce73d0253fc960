#pragma once

namespace orvo {

// Registers the interface file "VerifyViewController" (once): the instruction line, the row of
// four one-digit fields, the error line and the countdown label, wired to their owner.
void registerVerifyNib();

} // namespace orvo
