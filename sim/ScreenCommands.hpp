#pragma once

#include "Shell.hpp"

#include <functional>

namespace orvo::sim {

// The commands that look at and act on the screen: screen, tap, type, scroll, back, wait,
// screenshot, quit and help.
void registerScreenCommands(Shell& shell);

// The display pass the phone runs between events: queued work, then layout and drawing.
void settleScreen();

// What settling also waits for in a host whose app talks to a service (its requests in flight);
// an empty function waits for nothing more.
void setSettleHook(std::function<void()> hook);

} // namespace orvo::sim
