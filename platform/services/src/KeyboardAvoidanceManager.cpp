/*
 * Stores the keyboard-handling settings so that they can be read back, and records each change.
 * Every setter updates the state under stateMutex_, releases it, then records, so a setter called
 * twice with one value makes two entries.
 */
#include "platform/services/KeyboardAvoidanceManager.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

KeyboardAvoidanceManager& KeyboardAvoidanceManager::shared() {
    static KeyboardAvoidanceManager instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void KeyboardAvoidanceManager::setEnable(bool enable) {
    {
        std::lock_guard lock(stateMutex_);
        enabled_ = enable;
    }
    record({"setEnable", "", {{"value", enable}}});
}

void KeyboardAvoidanceManager::setEnableAutoToolbar(bool enable) {
    {
        std::lock_guard lock(stateMutex_);
        autoToolbar_ = enable;
    }
    record({"setEnableAutoToolbar", "", {{"value", enable}}});
}

void KeyboardAvoidanceManager::addDisabledDistanceHandlingClass(const std::string& className) {
    {
        std::lock_guard lock(stateMutex_);
        // Names are appended without a search for duplicates, so a class added twice is listed
        // twice.
        disabledClasses_.push_back(className);
    }
    record({"addDisabledDistanceHandlingClass", className, {}});
}

bool KeyboardAvoidanceManager::isEnabled() const {
    std::lock_guard lock(stateMutex_);
    return enabled_;
}

bool KeyboardAvoidanceManager::isAutoToolbarEnabled() const {
    std::lock_guard lock(stateMutex_);
    return autoToolbar_;
}

std::vector<std::string> KeyboardAvoidanceManager::disabledDistanceHandlingClasses() const {
    std::lock_guard lock(stateMutex_);
    // The copy is made under the lock, so the caller can walk it while other names are added.
    return disabledClasses_;
}

void KeyboardAvoidanceManager::reset() {
    {
        std::lock_guard lock(stateMutex_);
        enabled_ = false;
        // The toolbar goes back to on although avoidance itself goes back to off.
        autoToolbar_ = true;
        disabledClasses_.clear();
    }
    clearCalls();
}

} // namespace platform
