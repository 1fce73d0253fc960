#pragma once

#include "platform/media/CMTime.hpp"

#include <string>

namespace orvo {

// A media time's text, its fraction dropped: "mm:ss" under an hour, else "h:mm:ss" (59.9 s gives
// "00:59", 3725 s "1:02:05"). A time without a number (invalid, indefinite) or below zero reads
// "00:00".
std::string formattedTime(const platform::CMTime& time);

} // namespace orvo
