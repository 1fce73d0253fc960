#pragma once

namespace orvo {

// Registers the kit's interface files (dialogs, pop-ups, error and loading views, list cells) and
// the catalogue images they show. Hosts call it once before showing a screen; calling it again
// changes nothing.
void registerInterfaceKit();

} // namespace orvo
