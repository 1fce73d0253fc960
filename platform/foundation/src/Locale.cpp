/*
 * Holds the process-wide current locale, "en_US" until another is set, behind a mutex; readers get
 * a copy that later changes do not touch.
 */
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <mutex>

namespace platform {

namespace {

std::mutex& localeMutex() {
    static std::mutex mutex;
    return mutex;
}

const char* const defaultIdentifier = "en_US";

Locale& localeStorage() {
    static Locale locale(defaultIdentifier);
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { Locale::resetCurrent(); });
    return locale;
}

} // namespace

Locale Locale::current() {
    std::lock_guard lock(localeMutex());
    return localeStorage();
}

void Locale::setCurrent(Locale locale) {
    std::lock_guard lock(localeMutex());
    localeStorage() = std::move(locale);
}

void Locale::resetCurrent() {
    // Takes no lock itself: setCurrent() does, and the mutex is not recursive.
    setCurrent(Locale(defaultIdentifier));
}

} // namespace platform
