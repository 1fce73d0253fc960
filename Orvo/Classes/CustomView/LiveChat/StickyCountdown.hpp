#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// The time a sticky message has left, from the service's current time to its end (seconds since
// 1970), as two-digit texts. Hours are not folded into days; a part below 1 reads "00".
struct StickyCountdown {
    std::string hours, minutes, seconds;

    static StickyCountdown between(std::int64_t currentDate, std::int64_t endDate);

    // Nothing left: the bar is hidden.
    bool isOver() const { return hours == "00" && minutes == "00" && seconds == "00"; }
    // "HH:MM:SS".
    std::string text() const { return hours + ":" + minutes + ":" + seconds; }
};

} // namespace orvo
