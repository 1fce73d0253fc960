#pragma once

namespace orvo {

// What the account tab's screens do each time they appear: the view behind the status bar in dark
// grey (white 40/255) and shown, and the pillar switcher hidden.
void showPersonalScreenChrome();

} // namespace orvo
