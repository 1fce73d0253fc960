#include "platform/foundation/Locale.hpp"

#include <mutex>

namespace platform {

namespace {

std::mutex& currentMutex() {
    static std::mutex mutex;
    return mutex;
}

const char* const defaultIdentifier = "en_US";

Locale& currentStorage() {
    static Locale locale(defaultIdentifier);
    return locale;
}

} // namespace

Locale Locale::current() {
    std::lock_guard lock(currentMutex());
    return currentStorage();
}

void Locale::setCurrent(Locale locale) {
    std::lock_guard lock(currentMutex());
    currentStorage() = std::move(locale);
}

void Locale::resetCurrent() {
    setCurrent(Locale(defaultIdentifier));
}

} // namespace platform
