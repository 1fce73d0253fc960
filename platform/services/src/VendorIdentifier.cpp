/*
 * Holds a random UUID string and serves it under a mutex, so a read cannot overlap an override or
 * a reset. An override of std::nullopt makes the getter answer nothing until reset() draws a new
 * UUID.
 */
#include "platform/services/VendorIdentifier.hpp"

#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/UUID.hpp"

namespace platform {

VendorIdentifier::VendorIdentifier() : identifier_(UUID::random().uuidString()) {}

VendorIdentifier& VendorIdentifier::shared() {
    static VendorIdentifier instance;
    // A function-local static runs its initializer once, so the reset hook is registered a single
    // time however often shared() is called.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

std::optional<std::string> VendorIdentifier::identifierForVendor() const {
    std::lock_guard lock(mutex_);
    return identifier_;
}

void VendorIdentifier::setIdentifierForVendor(std::optional<std::string> uuidString) {
    std::lock_guard lock(mutex_);
    identifier_ = std::move(uuidString);
}

void VendorIdentifier::reset() {
    std::lock_guard lock(mutex_);
    identifier_ = UUID::random().uuidString();
}

} // namespace platform
