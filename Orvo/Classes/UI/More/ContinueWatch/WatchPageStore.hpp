#pragma once

#include "Classes/UI/More/ContinueWatch/Model/ContinueWatchModel.hpp"
#include "Core/Network/ApiOutcome.hpp"

namespace orvo {

// An accepted continue-watching page (status code 0) replaces the copy stored under "watch",
// whether or not the screen that asked is still there.
void storeAcceptedWatchPage(const ApiOutcome<ContinueWatchModel>& outcome);

} // namespace orvo
