#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// A media time: `value` units of 1/`timescale` seconds. An invalid time (the default) and an
// indefinite time (the length of a live stream, or of an asset that did not load) carry no
// number of seconds.
struct CMTime {
    std::int64_t value = 0;
    std::int32_t timescale = 0;
    bool valid = false;
    bool indefinite = false;

    static CMTime make(std::int64_t value, std::int32_t timescale) { return {value, timescale, true, false}; }
    // Seconds on a time scale, rounded to the nearest unit.
    static CMTime makeWithSeconds(double seconds, std::int32_t timescale = 1000) {
        if (!std::isfinite(seconds) || timescale <= 0) {
            return invalid();
        }
        return make(std::llround(seconds * timescale), timescale);
    }
    static CMTime invalid() { return {}; }
    static CMTime indefiniteTime() { return {0, 0, true, true}; }
    static CMTime zero() { return make(0, 1); }

    // Valid, definite and with a positive time scale.
    bool isNumeric() const { return valid && !indefinite && timescale > 0; }
    // The time in seconds; 0 when the time is not numeric.
    double seconds() const {
        return isNumeric() ? static_cast<double>(value) / static_cast<double>(timescale) : 0.0;
    }

    bool operator==(const CMTime&) const = default;
};

} // namespace platform
