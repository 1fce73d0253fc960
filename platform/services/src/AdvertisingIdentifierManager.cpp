/*
 * Holds a simulated advertising identifier and a tracking switch under one mutex. The stored
 * identifier is given out only while tracking is enabled; otherwise readers get zeroIdentifier.
 */
#include "platform/services/AdvertisingIdentifierManager.hpp"

#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/UUID.hpp"

namespace platform {

AdvertisingIdentifierManager::AdvertisingIdentifierManager() : identifier_(UUID::random().uuidString()) {}

AdvertisingIdentifierManager& AdvertisingIdentifierManager::sharedManager() {
    static AdvertisingIdentifierManager instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

bool AdvertisingIdentifierManager::isAdvertisingTrackingEnabled() const {
    std::lock_guard lock(mutex_);
    return trackingEnabled_;
}

std::string AdvertisingIdentifierManager::advertisingIdentifier() const {
    std::lock_guard lock(mutex_);
    // Disabling tracking hides identifier_ without erasing it, so enabling it again gives the same
    // text back.
    return trackingEnabled_ ? identifier_ : std::string(zeroIdentifier);
}

void AdvertisingIdentifierManager::setAdvertisingTrackingEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    trackingEnabled_ = enabled;
}

void AdvertisingIdentifierManager::setAdvertisingIdentifier(std::string uuidString) {
    std::lock_guard lock(mutex_);
    identifier_ = std::move(uuidString);
}

void AdvertisingIdentifierManager::reset() {
    std::lock_guard lock(mutex_);
    // Tracking is off after a reset, so the new random identifier stays hidden until
    // setAdvertisingTrackingEnabled(true).
    trackingEnabled_ = false;
    identifier_ = UUID::random().uuidString();
}

} // namespace platform
