#include "platform/foundation/Locale.hpp"

#include <mutex>

namespace platform {

namespace {

std::mutex& currentMutex() {
    static std::mutex mutex;
    return mutex;
}

Locale& currentStorage() {
    static Locale locale("en_US");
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

} // namespace platform
