#pragma once

#include "Core/Network/Models/StatusModel.hpp"

namespace orvo {

// The status block of the live-event and chat-agreement answers: the same three required keys as
// every REST status block.
using StatusEventHome = StatusModel;

} // namespace orvo
