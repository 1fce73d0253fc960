#pragma once

namespace platform {

// The accessibility identifier of a tab strip's selection indicator (the bar under the chosen
// tab), so that what looks at a screen finds it whoever drew the strip. The indicator's superview
// holds the strip's tabs as controls; the chosen one is the selected control.
inline constexpr const char* kSelectionIndicatorIdentifier = "tabStrip.indicator";

} // namespace platform
