#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace platform {

// Stand-in for the device's identifier for the app's vendor. The system may give none (for example
// right after a restart, before the device is unlocked); a test can say so.
class VendorIdentifier {
public:
    static VendorIdentifier& shared();

    // The identifier's text form (upper-case 8-4-4-4-12 groups), or none.
    std::optional<std::string> identifierForVendor() const;
    void setIdentifierForVendor(std::optional<std::string> uuidString);

    // Back to a fresh device: a new random identifier.
    void reset();

private:
    VendorIdentifier();

    mutable std::mutex mutex_;
    std::optional<std::string> identifier_;
};

} // namespace platform
