/*
 * Keeps the shared audio session's category and active flag behind one mutex, so callers on
 * different threads read whole values. The setters record what they are given and report no error.
 */
#include "platform/media/AVAudioSession.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

AVAudioSession& AVAudioSession::sharedInstance() {
    static AVAudioSession instance;
    // A static initializer runs once, so the reset is registered on the first call and not again
    // on later ones.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

std::optional<std::string> AVAudioSession::setCategory(const std::string& category) {
    std::lock_guard lock(mutex_);
    category_ = category;
    return std::nullopt;
}

std::optional<std::string> AVAudioSession::setActive(bool active) {
    std::lock_guard lock(mutex_);
    active_ = active;
    return std::nullopt;
}

std::string AVAudioSession::category() const {
    std::lock_guard lock(mutex_);
    return category_;
}

bool AVAudioSession::isActive() const {
    std::lock_guard lock(mutex_);
    return active_;
}

void AVAudioSession::reset() {
    std::lock_guard lock(mutex_);
    category_ = categorySoloAmbient;
    active_ = false;
}

} // namespace platform
