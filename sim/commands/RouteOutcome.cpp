/*
 * Settles the scheduled work first, so the front screen described is the one after routing.
 */
#include "commands/RouteOutcome.hpp"

#include "FrontScreen.hpp"
#include "Settle.hpp"

namespace orvo::sim {

CommandResult settleRoute() {
    settleScheduledWork(routeSettleSeconds);
    return CommandResult::ok("now: " + describeFront());
}

} // namespace orvo::sim
