/*
 * Checks a media time and passes its whole seconds to formattedMediaTime.
 */
#include "Extension/Extension+CMTime.hpp"

#include "Extension/PlaybackTime.hpp"

#include <cmath>
#include <cstdint>

namespace orvo {

std::string formattedTime(const platform::CMTime& time) {
    const double seconds = time.seconds();
    // The upper bound keeps the cast below within 64 bits.
    if (!time.isNumeric() || !std::isfinite(seconds) || seconds < 0 || seconds > 1e15) {
        return formattedMediaTime(0);
    }
    return formattedMediaTime(static_cast<std::int64_t>(seconds));
}

} // namespace orvo
