#pragma once

#include <string>

namespace orvo::sim {

// The players and ad breaks in the visible windows, a line each under "players:", for the
// `screen` outline; nothing when there is none.
std::string playerStatusLines();

} // namespace orvo::sim
