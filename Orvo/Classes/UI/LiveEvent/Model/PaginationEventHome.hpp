#pragma once

#include "Core/Network/Models/PaginationMetaModel.hpp"

namespace orvo {

// The paging block of a live-event list: the same four required keys as every required paging block.
using PaginationEventHome = PaginationMetaModel;

} // namespace orvo
