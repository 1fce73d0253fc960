#pragma once

namespace orvo {

// Registers the root container's interface file "PillarViewController" (once): the content area,
// and over it the pill bar with the search row and the pill row, and the upload bar.
void registerPillarNib();

} // namespace orvo
