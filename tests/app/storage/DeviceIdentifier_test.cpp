#include "Core/Storage/DeviceIdentifier.hpp"

#include "platform/services/AdvertisingIdentifierManager.hpp"
#include "platform/services/VendorIdentifier.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace {

bool isUuidText(const std::string& text) {
    static const std::regex pattern("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    return std::regex_match(text, pattern);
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
    manager.setAdvertisingTrackingEnabled(!manager.isAdvertisingTrackingEnabled());
    platform::VendorIdentifier::shared().setIdentifierForVendor(std::nullopt);

    EXPECT_EQ(orvo::currentDeviceId(), first);
    EXPECT_EQ(orvo::deviceIdentifier(), first);

    manager.reset();
    platform::VendorIdentifier::shared().reset();
}

} // namespace
