/*
 * Tests the choice of device identifier in two ways: makeDeviceIdentifier with explicit inputs,
 * and the process-wide value from currentDeviceId and deviceIdentifier. With tracking allowed, the
 * stored identifier comes before the advertising one; otherwise the vendor identifier is used, or
 * a fresh UUID if there is none.
 */
#include "Core/Storage/DeviceIdentifier.hpp"

#include "platform/services/AdvertisingIdentifierManager.hpp"
#include "platform/services/VendorIdentifier.hpp"

#include <gtest/gtest.h>

#include <cctype>

namespace {

// Upper-case 8-4-4-4-12 hexadecimal groups.
bool isUuidText(const std::string& text) {
    // 32 digits and 4 dashes make 36 characters.
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        // The cast matters because std::isdigit is undefined for negative char values. Lower-case
        // digits are rejected.
        if (dash ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

TEST(DeviceIdentifierTest, ChoosesBetweenAdvertisingAndVendorIdentifiers) {
    const std::string stored = "stored-after-consent";
    const std::string advertising = "6D3E2A1C-0000-4000-8000-000000000001";
    const std::string vendor = "9F1B7C2E-0000-4000-8000-000000000002";

    EXPECT_EQ(orvo::makeDeviceIdentifier(true, stored, advertising, vendor), stored);
    EXPECT_EQ(orvo::makeDeviceIdentifier(true, std::nullopt, advertising, vendor), advertising);
    EXPECT_EQ(orvo::makeDeviceIdentifier(false, stored, advertising, vendor), vendor);

    const std::string first = orvo::makeDeviceIdentifier(false, stored, advertising, std::nullopt);
    const std::string second = orvo::makeDeviceIdentifier(false, stored, advertising, std::nullopt);
    EXPECT_TRUE(isUuidText(first)) << first;
    EXPECT_NE(first, second) << "without a vendor identifier each launch makes a fresh one";
}

TEST(DeviceIdentifierTest, StaysTheSameForTheWholeRun) {
    const std::string first = orvo::currentDeviceId();
    auto& manager = platform::AdvertisingIdentifierManager::sharedManager();
    // Flips the tracking flag and clears the vendor identifier, so choosing again would use
    // changed inputs.
    manager.setAdvertisingTrackingEnabled(!manager.isAdvertisingTrackingEnabled());
    platform::VendorIdentifier::shared().setIdentifierForVendor(std::nullopt);

    EXPECT_EQ(orvo::currentDeviceId(), first);
    EXPECT_EQ(orvo::deviceIdentifier(), first);

    // These managers are shared by the process, so the changes must be undone for later tests.
    manager.reset();
    platform::VendorIdentifier::shared().reset();
}

} // namespace
