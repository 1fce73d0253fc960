#pragma once

namespace orvo {

// The interface files of the error panel, the empty/loading view and the list state cells.
void registerStateViewNibs();

} // namespace orvo
