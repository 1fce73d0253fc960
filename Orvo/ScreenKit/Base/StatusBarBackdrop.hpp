#pragma once

namespace orvo {

// What the account screens do to the app's frame as they appear: the view behind the status bar in
// their dark grey (white 40/255), shown.
void showStatusBarBackdrop();
// The same, and the pillar row of the app's container hidden (the account tab's screens and the
// password reset steps).
void showStatusBarBackdropWithoutPillars();

} // namespace orvo
