#pragma once

#include <mutex>
#include <string>

namespace platform {

// Stand-in for the system's advertising-identifier manager. The host (or a test) decides whether
// the user allows advertising tracking and which identifier the system reports; while tracking is
// not allowed the system reports the all-zero identifier.
class AdvertisingIdentifierManager {
public:
    static AdvertisingIdentifierManager& sharedManager();

    bool isAdvertisingTrackingEnabled() const;
    // The identifier's text form (upper-case 8-4-4-4-12 groups).
    std::string advertisingIdentifier() const;

    void setAdvertisingTrackingEnabled(bool enabled);
    void setAdvertisingIdentifier(std::string uuidString);

    // Back to a fresh device: tracking off, a new random identifier.
    void reset();

    static constexpr const char* zeroIdentifier = "00000000-0000-0000-0000-000000000000";

private:
    AdvertisingIdentifierManager();

    mutable std::mutex mutex_;
    bool trackingEnabled_ = false;
    std::string identifier_;
};

} // namespace platform
