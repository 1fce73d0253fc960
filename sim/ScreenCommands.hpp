#pragma once

#include "Shell.hpp"

namespace orvo::sim {

// The commands that look at and act on the screen: screen, tap, type, scroll, back, wait,
// screenshot, quit and help.
void registerScreenCommands(Shell& shell);

// The display pass the phone runs between events: queued work, then layout and drawing.
void settleScreen();

} // namespace orvo::sim
