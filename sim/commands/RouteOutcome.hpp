#pragma once

#include "Shell.hpp"

namespace orvo::sim {

// How long after a link or a notification the app's routing may still act: routes that switch
// pillar or open short videos run up to 1.2 s later, then their transition plays.
inline constexpr double routeSettleSeconds = 2.0;

// Lets the routing the app scheduled run out, then says where it led ("now: ...").
CommandResult settleRoute();

} // namespace orvo::sim
