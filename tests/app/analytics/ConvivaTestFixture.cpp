/*
 * Installs the app's bundle, loaded from the source tree, as the main bundle; SetUp does so with
 * the development identifier once the base fixture is ready.
 */
#include "ConvivaTestFixture.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "TestPaths.hpp"
#include "platform/foundation/Bundle.hpp"

namespace analytics_test {

void ConvivaTest::SetUp() {
    AnalyticTest::SetUp();
    useBundleIdentifier("tv.orvo.app.dev-orvo");
}

void ConvivaTest::TearDown() {
    AnalyticTest::TearDown();
}

void ConvivaTest::useBundleIdentifier(const std::string& identifier) {
    std::string error;
    std::optional<platform::Bundle> bundle =
        platform::Bundle::load(std::filesystem::path(ORVO_SOURCE_DIR) / "Orvo/Resources", error);
    // A failed load ends only this helper and leaves the main bundle as it was.
    ASSERT_TRUE(bundle) << error;
    platform::Bundle::setMain(bundle->withIdentifier(identifier));
}

std::string ConvivaTest::deviceId() {
    return orvo::deviceIdentifier();
}

} // namespace analytics_test
