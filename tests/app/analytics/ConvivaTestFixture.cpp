#include "ConvivaTestFixture.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/media/MediaConditions.hpp"
#include "platform/services/VideoQualityService.hpp"
#include "platform/system/NetworkConditions.hpp"
#include "platform/system/TelephonyConditions.hpp"
#include "TestPaths.hpp"

namespace analytics_test {

namespace {

void resetConditions() {
    platform::NetworkConditions::current().reset();
    platform::TelephonyConditions::current().reset();
    platform::MediaConditions::current().reset();
    platform::VideoQualityService::shared().reset();
    orvo::ConvivaManager::shared().reset();
}

} // namespace

void ConvivaTest::SetUp() {
    AnalyticTest::SetUp();
    resetConditions();
    useBundleIdentifier("tv.orvo.app.dev-orvo");
}

void ConvivaTest::TearDown() {
    resetConditions();
    AnalyticTest::TearDown();
}

void ConvivaTest::useBundleIdentifier(const std::string& identifier) {
    std::string error;
    std::optional<platform::Bundle> bundle =
        platform::Bundle::load(std::filesystem::path(ORVO_SOURCE_DIR) / "Orvo/Resources", error);
    ASSERT_TRUE(bundle) << error;
    platform::Bundle::setMain(bundle->withIdentifier(identifier));
}

std::string ConvivaTest::deviceId() {
    return orvo::deviceIdentifier();
}

} // namespace analytics_test
