#pragma once

#include "Shell.hpp"

namespace orvo::sim {

// The page in the web view on screen plays its part: web-message NAME BODY (its script posts a
// message from the page's own origin) and web-navigate URL (a link in it is followed).
void registerWebCommands(Shell& shell);

} // namespace orvo::sim
