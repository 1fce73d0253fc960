#pragma once

#include "platform/services/ServiceRecorder.hpp"

#include <string>
#include <vector>

namespace platform {

// Stand-in for the keyboard-avoidance manager: it keeps its options and the screens it treats
// differently, and records each change.
//
// Recorded calls (method, name, parameters):
//   "setEnable"                            ""          {"value": flag}
//   "setEnableAutoToolbar"                 ""          {"value": flag}
//   "addDisabledDistanceHandlingClass"     class name  {}
class KeyboardAvoidanceManager : public ServiceRecorder {
public:
    static KeyboardAvoidanceManager& shared();

    void setEnable(bool enable);
    void setEnableAutoToolbar(bool enable);
    // Screens of these classes move nothing out of the keyboard's way.
    void addDisabledDistanceHandlingClass(const std::string& className);

    bool isEnabled() const;
    bool isAutoToolbarEnabled() const;
    std::vector<std::string> disabledDistanceHandlingClasses() const;

    // Back to the manager's defaults: off, toolbar on, no classes, empty log.
    void reset();

private:
    KeyboardAvoidanceManager() = default;
    mutable std::mutex stateMutex_;
    bool enabled_ = false;
    bool autoToolbar_ = true;
    std::vector<std::string> disabledClasses_;
};

} // namespace platform
