#pragma once

namespace orvo {

// Registers the interface file "ContactUsViewController" (once): the four fields with their error
// lines and the send button, wired to their owner.
void registerContactUsNib();

} // namespace orvo
