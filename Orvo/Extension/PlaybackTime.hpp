#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// A playback position or duration in whole seconds as "mm:ss", or "hh:mm:ss" from an hour on or
// when `forceHours` is set; each number at least two digits ("00:00", "59:59", "01:00:00",
// "100:00:00").
std::string formatPlaybackTime(std::int64_t seconds, bool forceHours = false);

// A media time's text: "mm:ss" under an hour, else "h:mm:ss" (hours not padded).
std::string formattedMediaTime(std::int64_t seconds);

} // namespace orvo
