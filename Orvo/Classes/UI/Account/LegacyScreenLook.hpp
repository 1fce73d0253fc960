#pragma once

namespace orvo {

// What the older account screens do to the app's frame as they appear.
namespace LegacyScreenLook {
// The status bar's backdrop: opaque white 40/255, shown.
void showStatusBarBackdrop();
// The pillar row of the app's container is hidden.
void hidePillarRow();
} // namespace LegacyScreenLook

} // namespace orvo
