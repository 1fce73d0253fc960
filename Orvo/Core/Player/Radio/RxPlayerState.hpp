#pragma once

namespace orvo {

// The playback state the radio player is asked for and reports.
enum class RxPlayerState { Playing, Paused, Failed, Unknown };

} // namespace orvo
