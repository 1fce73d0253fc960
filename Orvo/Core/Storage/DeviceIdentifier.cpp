/*
 * Chooses one identifier text for the device and keeps it for the process: currentDeviceId()
 * gathers the inputs from the platform services, makeDeviceIdentifier() picks among them, and the
 * result is registered for log masking before a caller can receive it.
 */
#include "Core/Storage/DeviceIdentifier.hpp"

#include "kits/http/SecretMasking.hpp"
#include "platform/foundation/UUID.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/AdvertisingIdentifierManager.hpp"
#include "platform/services/VendorIdentifier.hpp"

namespace orvo {

std::string makeDeviceIdentifier(bool trackingEnabled, const std::optional<std::string>& storedAdvertisingId,
                                 const std::string& advertisingIdentifier,
                                 const std::optional<std::string>& vendorIdentifier) {
    if (trackingEnabled) {
        // Presence decides, not content: a stored text wins over the system's identifier whatever
        // it holds.
        return storedAdvertisingId ? *storedAdvertisingId : advertisingIdentifier;
    }
    // The random UUID is not stored here, so a later launch without a vendor identifier makes a
    // new one.
    return vendorIdentifier ? *vendorIdentifier : platform::UUID::random().uuidString();
}

const std::string& currentDeviceId() {
    static const std::string identifier = [] {
        const auto& manager = platform::AdvertisingIdentifierManager::sharedManager();
        std::string made = makeDeviceIdentifier(
            manager.isAdvertisingTrackingEnabled(), platform::UserDefaults::standard().string("idfaKey"),
            manager.advertisingIdentifier(), platform::VendorIdentifier::shared().identifierForVendor());
        // Whatever request, item or member carries it, no log line shows it.
        kits::http::rememberSecretValue(made);
        return made;
    }();
    return identifier;
}

} // namespace orvo
