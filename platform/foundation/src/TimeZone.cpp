/*
 * Resolves zone identifiers through ICU and keeps one process-wide current zone, which starts as
 * UTC. Reads and writes of the current zone share one mutex, and the shared resets put it back to
 * UTC.
 */
#include "platform/foundation/TimeZone.hpp"

#include <mutex>

#include "IcuSupport.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

namespace {

std::mutex& currentMutex() {
    static std::mutex mutex;
    return mutex;
}

// Call with currentMutex held. The first call only registers the reset, which takes that mutex
// itself when it runs later.
TimeZone& currentStorage() {
    static TimeZone zone = TimeZone::utc();
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { TimeZone::resetCurrent(); });
    return zone;
}

} // namespace

std::optional<TimeZone> TimeZone::named(std::string_view identifier) {
    TimeZone zone{std::string(identifier)};
    std::unique_ptr<icu::TimeZone> icuZone = icu_support::timeZone(zone);
    // ICU answers an unrecognized name with its unknown zone rather than null, so both are tested.
    if (identifier.empty() || !icuZone || *icuZone == icu::TimeZone::getUnknown()) {
        return std::nullopt;
    }
    return zone;
}

TimeZone TimeZone::utc() {
    return TimeZone("UTC");
}

TimeZone TimeZone::current() {
    std::lock_guard lock(currentMutex());
    return currentStorage();
}

void TimeZone::setCurrent(TimeZone timeZone) {
    std::lock_guard lock(currentMutex());
    currentStorage() = std::move(timeZone);
}

void TimeZone::resetCurrent() {
    setCurrent(utc());
}

int TimeZone::secondsFromGMT(Date date) const {
    std::unique_ptr<icu::TimeZone> zone = icu_support::timeZone(*this);
    int32_t raw = 0;
    int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    // False means the date is UTC, not local time. Offsets are in milliseconds: 3600000 + 3600000
    // gives 7200 seconds.
    zone->getOffset(icu_support::udate(date), false, raw, daylight, status);
    return U_SUCCESS(status) ? (raw + daylight) / 1000 : 0;
}

} // namespace platform
