#pragma once

#include "Shell.hpp"

namespace orvo::sim {

// The device's events: pick-photo NAME (a person picks a library photo in the picker on screen)
// and scan-qr IMAGE.png (the camera sees a picture; running capture sessions read its codes).
void registerDeviceCommands(Shell& shell);

} // namespace orvo::sim
