/*
 * Splits a count of whole seconds into hours, minutes and seconds by integer division and
 * remainder, then prints them as clock text. The two functions differ in whether the hours are
 * padded and can be forced to appear.
 */
#include "Extension/PlaybackTime.hpp"

#include <cinttypes>
#include <cstdio>

namespace orvo {

std::string formatPlaybackTime(std::int64_t seconds, bool forceHours) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds % 3600) / 60;
    const std::int64_t rest = (seconds % 3600) % 60;
    char text[64];
    // 3599 is the last value without hours, "59:59"; with `forceHours`, 65 gives "00:01:05".
    if (seconds > 3599 || forceHours) {
        std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, hours, minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64, minutes, rest);
    }
    return text;
}

std::string formattedMediaTime(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds % 3600) / 60;
    const std::int64_t rest = seconds % 60;
    char text[64];
    // 3725 splits into 1, 2 and 5, giving "1:02:05".
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%" PRId64 ":%02" PRId64 ":%02" PRId64, hours, minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64, minutes, rest);
    }
    return text;
}

} // namespace orvo
